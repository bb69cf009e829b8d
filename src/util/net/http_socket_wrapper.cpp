#include "util/net/http_socket_wrapper.h"

#include "base/scope_guard.h"
#include "util/text.h"

namespace util {
namespace {

constexpr std::size_t kFeedbackPiece = 100;
constexpr const char* kEndOfHeader = "Pragma: no-cache\r\n\r\n";

std::string CommonFields(const std::string& server) {
  return "Accept: */*\r\n"
         "Accept-Language: en-us\r\n"
         "Accept-Encoding: gzip, deflate\r\n"
         "User-Agent: Mozilla/4.0\r\n"
         "Host: " +
         server + "\r\n";
}

}  // namespace

bool HttpSocketWrapper::HttpGet(const std::string& server, const std::string& path) {
  return Exchange(server, path, [&] {
    return SendData("GET " + path + " HTTP/1.0\r\n" + CommonFields(server) + kEndOfHeader);
  });
}

bool HttpSocketWrapper::HttpPost(const std::string& server, const std::string& path,
                                 std::string_view data, const Feedback& feedback) {
  std::string header = "POST " + path + " HTTP/1.0\r\n";
  header += "Content-Type:application/x-www-form-urlencoded\r\n" + CommonFields(server);
  header += "Content-Length: " + std::to_string(data.size()) + "\r\n" + kEndOfHeader;
  return Exchange(server, path, [&] {
    return SendData(header) && (feedback ? SendWithFeedback(data, feedback) : SendData(data));
  });
}

bool HttpSocketWrapper::Exchange(const std::string& server, const std::string& path,
                                 const std::function<bool()>& send_request) {
  if (HasLineEnd(server) || HasLineEnd(path)) {
    lasterror = kInvalidArgument;
    return false;
  }
  const base::ScopeExit disconnect([this] { Disconnect(); });
  if (!Connect(server) || !send_request()) return false;
  while (WaitRd(serverresponsetimeout)) {
  }
  return true;
}

bool HttpSocketWrapper::SendWithFeedback(std::string_view data, const Feedback& feedback) {
  feedback(0);
  for (std::size_t sent = 0; sent < data.size();) {
    const std::string_view piece = data.substr(sent, kFeedbackPiece);
    if (!SendData(piece)) return false;
    sent += piece.size();
    feedback(100 * static_cast<double>(sent) / static_cast<double>(data.size()));
  }
  return true;
}

}  // namespace util
