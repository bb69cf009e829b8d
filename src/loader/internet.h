// What the launcher needs of an HTTP client.

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace loader {

struct Credentials {
  std::string user_name;
  std::string password;
};

// An answer whose headers have arrived. Destroying it ends the transfer.
class Response {
 public:
  virtual ~Response() = default;

  virtual int Status() const = 0;
  virtual std::optional<int64_t> ContentLength() const = 0;

  // Waits for more of the body and returns how much of `buffer` it filled: 0 at the body's end,
  // nothing when the transfer broke off.
  virtual std::optional<size_t> Read(std::span<char> buffer) = 0;
};

// No answer could be had. The message is the status text to show.
class ConnectionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Internet {
 public:
  using StatusReport = std::function<void(const std::string& status)>;

  virtual ~Internet() = default;

  // Sends a GET, reporting each step on the way. Throws ConnectionError.
  virtual std::unique_ptr<Response> Get(const std::string& url,
                                        const std::optional<Credentials>& credentials,
                                        const StatusReport& report) = 0;
};

}  // namespace loader
