#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "util/net/network.h"

namespace util {

// A TCP connection with a receive buffer and bounded waits. Every call blocks its caller; a failure
// gives false and leaves its Winsock code in `lasterror`.
class SocketWrapper {
 public:
  enum State : int { kFailed = -1, kClosed = 0, kConnecting = 6, kConnected = 7 };

  explicit SocketWrapper(std::unique_ptr<Network> network);
  virtual ~SocketWrapper() = default;

  // Resolves `name` into `ip`. The name is kept only when that succeeds.
  void Host_Assign(const std::string& name);
  const std::string& host() const { return host_; }
  // Always `kClosed` while there is no socket.
  int State_Access() const { return socket_ ? state_ : kClosed; }
  // Collects waiting data, then gives the length of `cin`.
  std::size_t BytesReceived_Access();
  // -1 while there is no socket.
  double hsocket() const { return socket_ ? socket_->Handle() : -1; }

  // What is left out is taken from the members. After a failure the socket stays until
  // `Disconnect`.
  bool Connect(const std::optional<std::string>& new_host = {}, std::optional<int> new_port = {});
  // Closes the socket. `cin` survives.
  void Disconnect();
  void Close() { Disconnect(); }

  // Sends all of `data`.
  bool SendData(std::string_view data);
  // The same; with `wait`, true only when an answer arrives within `serverresponsetimeout`.
  virtual bool snd(std::string_view data, bool wait);

  // Waits for data and appends it to `cin`.
  bool WaitRd(int milliseconds = 1000);
  // Collects what arrives within a tenth of a second.
  void RefreshBuffer();
  // Both collect waiting data and give the buffer; `GetData` also empties it.
  std::string PeekData();
  std::string GetData();

  std::string ip;
  int port = 80;
  int serverresponsetimeout = 10000;  // Milliseconds.
  int waitforread = 0;                // The last `WaitResult`.
  int lasterror = 0;
  std::string cin;      // The receive buffer.
  std::string cErrors;  // ";" and the result of each receive that brought nothing.

 protected:
  bool WaitForData(std::string& output, int milliseconds);
  // One receive; empty when it fails or the peer has finished.
  virtual std::string Rd();
  std::string GetIP(const std::string& name);

 private:
  void OnSendError();

  std::unique_ptr<Network> network_;
  std::unique_ptr<Socket> socket_;
  std::string host_;
  State state_ = kClosed;
  bool input_ended_ = false;
};

}  // namespace util
