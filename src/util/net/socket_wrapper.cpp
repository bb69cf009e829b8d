#include "util/net/socket_wrapper.h"

#include <algorithm>
#include <utility>

namespace util {
namespace {

constexpr int kRefreshMilliseconds = 100;
constexpr std::size_t kReceiveSize = 16384;

std::chrono::milliseconds Timeout(int milliseconds) {
  return std::chrono::milliseconds(std::max(milliseconds, 0));
}

}  // namespace

SocketWrapper::SocketWrapper(std::unique_ptr<Network> network) : network_(std::move(network)) {}

void SocketWrapper::Host_Assign(const std::string& name) {
  ip = GetIP(name);
  host_ = ip.empty() ? "" : name;
}

std::size_t SocketWrapper::BytesReceived_Access() {
  RefreshBuffer();
  return cin.size();
}

bool SocketWrapper::Connect(const std::optional<std::string>& new_host,
                            std::optional<int> new_port) {
  if (new_host) Host_Assign(*new_host);
  port = new_port.value_or(port);
  state_ = kConnecting;
  input_ended_ = false;
  socket_ = network_->OpenSocket();
  if (!socket_) return false;

  ip = GetIP(host_);
  const bool connected = !ip.empty() && socket_->Connect(ip, port);
  if (!connected) lasterror = ip.empty() ? kHostNotFound : socket_->LastError();
  state_ = connected ? kConnected : kFailed;
  return connected;
}

void SocketWrapper::Disconnect() {
  socket_.reset();
  state_ = kClosed;
}

bool SocketWrapper::SendData(std::string_view data) {
  if (State_Access() != kConnected) {
    lasterror = kNotConnected;
    return false;
  }
  while (!data.empty()) {
    const int sent = socket_->Send(data, Timeout(serverresponsetimeout));
    if (sent <= 0) {
      OnSendError();
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

void SocketWrapper::OnSendError() {
  lasterror = socket_->LastError();
  switch (lasterror) {
    case kNotInitialised:
    case kInterrupted:
    case kNetworkReset:
    case kNotConnected:
    case kShutDown:
      state_ = kClosed;
      break;
    case kAccessDenied:
    case kNotASocket:
    case kNotSupported:
    case kMessageTooLong:
    case kInvalidArgument:
    case kConnectionAborted:
    case kConnectionReset:
    case kTimedOut:
      Disconnect();
      break;
    default:  // A passing trouble: the caller may try again.
      break;
  }
}

bool SocketWrapper::snd(std::string_view data, bool wait) {
  return SendData(data) && (!wait || WaitRd(serverresponsetimeout));
}

bool SocketWrapper::WaitRd(int milliseconds) {
  std::string data;
  if (!WaitForData(data, milliseconds)) return false;
  cin += data;
  return true;
}

void SocketWrapper::RefreshBuffer() { WaitRd(kRefreshMilliseconds); }

std::string SocketWrapper::PeekData() {
  RefreshBuffer();
  return cin;
}

std::string SocketWrapper::GetData() {
  RefreshBuffer();
  return std::exchange(cin, {});
}

bool SocketWrapper::WaitForData(std::string& output, int milliseconds) {
  if (!socket_ || state_ == kFailed || input_ended_) {
    waitforread = static_cast<int>(WaitResult::kTimeout);
    return false;
  }
  const WaitResult result = socket_->WaitReadable(Timeout(milliseconds));
  waitforread = static_cast<int>(result);
  if (result != WaitResult::kReady) {
    lasterror = socket_->LastError();
    return false;
  }
  output = Rd();
  return !output.empty();
}

std::string SocketWrapper::Rd() {
  std::string data(kReceiveSize, '\0');
  const int received = socket_->Receive(data);
  if (received <= 0) {
    cErrors += ';' + std::to_string(received);
    if (received < 0) lasterror = socket_->LastError();
    input_ended_ = true;
    return {};
  }
  data.resize(static_cast<std::size_t>(received));
  return data;
}

std::string SocketWrapper::GetIP(const std::string& name) {
  return name.empty() ? "" : network_->Resolve(name);
}

}  // namespace util
