#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "util/net/network.h"

namespace util {

// The one host there is, named "server". It takes seven bytes a send and never makes anyone wait.
struct Peer {
  std::deque<std::string> blocks;  // One for each receive; an empty one closes the connection.
  std::size_t room = SIZE_MAX;     // Sending fails beyond it.
  int error = kConnectionReset;
  int connections = 0;
  std::string received;
};

class ScriptedSocket : public Socket {
 public:
  explicit ScriptedSocket(Peer& peer) : peer_(peer) {}

  bool Connect(const std::string&, int) override { return ++peer_.connections > 0; }
  int Send(std::string_view data, std::chrono::milliseconds) override {
    if (peer_.received.size() >= peer_.room) return -1;
    data = data.substr(0, 7);
    peer_.received += data;
    return static_cast<int>(data.size());
  }
  WaitResult WaitReadable(std::chrono::milliseconds) override {
    return peer_.blocks.empty() ? WaitResult::kTimeout : WaitResult::kReady;
  }
  int Receive(std::span<char> buffer) override {
    const std::size_t size = peer_.blocks.front().copy(buffer.data(), buffer.size());
    peer_.blocks.pop_front();
    return static_cast<int>(size);
  }
  int LastError() const override { return peer_.error; }
  double Handle() const override { return 4; }

 private:
  Peer& peer_;
};

class ScriptedNetwork : public Network {
 public:
  explicit ScriptedNetwork(Peer& peer) : peer_(peer) {}

  std::string Resolve(const std::string& host) override {
    return host == "server" ? "127.0.0.1" : "";
  }
  std::unique_ptr<Socket> OpenSocket() override { return std::make_unique<ScriptedSocket>(peer_); }

 private:
  Peer& peer_;
};

}  // namespace util
