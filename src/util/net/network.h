#pragma once

#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace util {

// The Winsock error codes that the socket classes tell apart.
enum SocketError : int {
  kInterrupted = 10004,
  kAccessDenied = 10013,
  kInvalidArgument = 10022,
  kNotASocket = 10038,
  kMessageTooLong = 10040,
  kNotSupported = 10045,
  kNetworkReset = 10052,
  kConnectionAborted = 10053,
  kConnectionReset = 10054,
  kNotConnected = 10057,
  kShutDown = 10058,
  kTimedOut = 10060,
  kNotInitialised = 10093,
  kHostNotFound = 11001,
};

// The end of a wait, numbered as Windows numbers it.
enum class WaitResult : int { kReady = 0, kTimeout = 258, kFailed = -1 };

// One TCP socket, closed on destruction. After a failure `LastError` tells why.
class Socket {
 public:
  virtual ~Socket() = default;

  virtual bool Connect(const std::string& ip, int port) = 0;
  // Sends a first part of `data` and gives its length; -1 on failure, also when the peer takes
  // nothing for `timeout`.
  virtual int Send(std::string_view data, std::chrono::milliseconds timeout) = 0;
  // Waits until `Receive` would not block.
  virtual WaitResult WaitReadable(std::chrono::milliseconds timeout) = 0;
  // The number of bytes received; 0 when the peer has finished sending, -1 on failure.
  virtual int Receive(std::span<char> buffer) = 0;

  virtual int LastError() const = 0;
  virtual double Handle() const = 0;
};

// The socket library, started for as long as the object lives. It outlives its sockets.
class Network {
 public:
  virtual ~Network() = default;

  // The host's first IPv4 address as dotted text; empty when it has none.
  virtual std::string Resolve(const std::string& host) = 0;
  // Null when no socket can be made.
  virtual std::unique_ptr<Socket> OpenSocket() = 0;
};

}  // namespace util
