#include "util/win/winsock_network.h"

#include <winsock2.h>

#include <algorithm>
#include <cstring>

#include "runtime/error.h"

namespace util {
namespace {

using std::chrono::milliseconds;

// Windows takes any amount in one send, however slow the peer. Pieces keep each wait meaningful.
constexpr std::size_t kLargestSend = 65536;
constexpr int kLargestPort = 65535;

class WinsockSocket final : public Socket {
 public:
  explicit WinsockSocket(SOCKET handle) : handle_(handle) {}
  WinsockSocket(const WinsockSocket&) = delete;
  WinsockSocket& operator=(const WinsockSocket&) = delete;
  ~WinsockSocket() override { closesocket(handle_); }

  bool Connect(const std::string& ip, int port) override {
    if (port < 0 || port > kLargestPort) {
      last_error_ = WSAEINVAL;
      return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<u_short>(port));
    address.sin_addr.s_addr = inet_addr(ip.c_str());
    return Checked(connect(handle_, reinterpret_cast<sockaddr*>(&address), sizeof address)) == 0;
  }

  int Send(std::string_view data, milliseconds timeout) override {
    const auto limit = std::max<DWORD>(static_cast<DWORD>(timeout.count()), 1);  // 0 is for ever.
    setsockopt(handle_, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&limit),
               sizeof limit);
    const auto size = static_cast<int>(std::min(data.size(), kLargestSend));
    return Checked(send(handle_, data.data(), size, 0));
  }

  WaitResult WaitReadable(milliseconds timeout) override {
    fd_set readable{.fd_count = 1, .fd_array = {handle_}};
    timeval limit{.tv_sec = static_cast<long>(timeout.count() / 1000),
                  .tv_usec = static_cast<long>(timeout.count() % 1000 * 1000)};
    const int ready = Checked(select(0, &readable, nullptr, nullptr, &limit));
    if (ready == SOCKET_ERROR) return WaitResult::kFailed;
    return ready == 0 ? WaitResult::kTimeout : WaitResult::kReady;
  }

  int Receive(std::span<char> buffer) override {
    return Checked(recv(handle_, buffer.data(), static_cast<int>(buffer.size()), 0));
  }

  int LastError() const override { return last_error_; }
  double Handle() const override { return static_cast<double>(handle_); }

 private:
  int Checked(int result) {
    last_error_ = result == SOCKET_ERROR ? WSAGetLastError() : 0;
    return result;
  }

  SOCKET handle_;
  int last_error_ = 0;
};

class Winsock final : public Network {
 public:
  Winsock() {
    WSADATA data{};
    if (const int error = WSAStartup(MAKEWORD(2, 2), &data); error != 0) {
      throw runtime::Error(runtime::ErrorCode::kGeneral,
                           "The socket library did not start: error " + std::to_string(error));
    }
  }
  Winsock(const Winsock&) = delete;
  Winsock& operator=(const Winsock&) = delete;
  ~Winsock() override { WSACleanup(); }

  std::string Resolve(const std::string& host) override {
    const hostent* entry = gethostbyname(host.c_str());
    if (entry == nullptr || entry->h_addr_list[0] == nullptr) return {};
    in_addr address{};
    std::memcpy(&address, entry->h_addr_list[0], sizeof address);
    return inet_ntoa(address);
  }

  std::unique_ptr<Socket> OpenSocket() override {
    const SOCKET handle = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (handle == INVALID_SOCKET) return nullptr;
    return std::make_unique<WinsockSocket>(handle);
  }
};

}  // namespace

std::unique_ptr<Network> StartWinsock() { return std::make_unique<Winsock>(); }

}  // namespace util
