#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "util/net/socket_wrapper.h"

namespace util {

// Sends one HTTP/1.0 request to `port` of a server and appends the whole answer, neither parsed nor
// decompressed, to `cin`. The answer ends when the server closes the connection or falls silent for
// `serverresponsetimeout`.
//
// Both methods give true when the request was sent, whatever the answer. A server or path with a
// line end in it is refused.
class HttpSocketWrapper : public SocketWrapper {
 public:
  // Told the percentage of the form that has been sent.
  using Feedback = std::function<void(double)>;

  using SocketWrapper::SocketWrapper;

  bool HttpGet(const std::string& server, const std::string& path);
  bool HttpPost(const std::string& server, const std::string& path, std::string_view data,
                const Feedback& feedback = {});

 private:
  bool Exchange(const std::string& server, const std::string& path,
                const std::function<bool()>& send_request);
  bool SendWithFeedback(std::string_view data, const Feedback& feedback);
};

}  // namespace util
