#include "loader/win/wininet_client.h"

#include <chrono>

#include "loader/update_server.h"
#include "win32/error.h"
#include "win32/http.h"
#include "win32/time_limit.h"

namespace loader {
namespace {

using Request = std::shared_ptr<win32::HttpGet>;

constexpr const char* kAgent = "LDR";
constexpr std::chrono::seconds kTimeForHeaders{30};

class WinInetResponse final : public Response {
 public:
  explicit WinInetResponse(Request request) : request_(std::move(request)) {}

  int Status() const override { return request_->StatusCode(); }
  std::optional<int64_t> ContentLength() const override { return request_->ContentLength(); }
  std::optional<size_t> Read(std::span<char> buffer) override {
    try {
      return request_->Read(buffer);
    } catch (const win32::Error&) {
      return std::nullopt;
    }
  }

 private:
  Request request_;
};

// WinINet's time-outs start afresh with every byte, so a server that trickles its headers could
// hold the launcher for ever. The wait is therefore left to a thread that can be abandoned.
void SendInTime(const Request& request) {
  if (!win32::RunWithin([request] { request->Send(); }, kTimeForHeaders)) {
    throw win32::Error("Cannot send the request", ERROR_INTERNET_TIMEOUT);
  }
}

// `failure` is the status text up to the system's error code.
void Step(const std::function<void()>& action, const std::string& failure) {
  try {
    action();
  } catch (const win32::Error& error) {
    throw ConnectionError("Error: " + failure + std::to_string(error.code()) + ')');
  }
}

std::string QuotedHost(const std::string& url) {
  const size_t start = url.find("://") + 3;
  return '"' + url.substr(start, url.find('/', start) - start) + '"';
}

void OpenWithCredentials(const Request& request, const std::string& host,
                         const Internet::StatusReport& report) {
  report("Creating Internet Connection...");
  Step([&] { request->Connect(); }, "Connection to host " + host + " cannot be established. (Err#");
  report("Opening HTTP Request...");
  Step([&] { request->OpenRequest(); }, "Request to host " + host + " cannot be opened. (Err #");
  report("HTTP Request Opened. Sending Request...");
  Step([&] { SendInTime(request); }, "Cannot Send Request. (Err#");
  report("HTTP Request Sent");
}

void OpenDirectly(const Request& request, const Internet::StatusReport& report) {
  report("Opening URL...");
  Step(
      [&] {
        request->Connect();
        request->OpenRequest();
        SendInTime(request);
      },
      "Cannot open URL. (Err #");
  report("URL Opened");
}

}  // namespace

bool WinInetClient::CanReach(const std::string& host) {
  DWORD kind = 0;
  return IsLoopbackHost(host) || InternetGetConnectedState(&kind, 0) != FALSE;
}

std::unique_ptr<Response> WinInetClient::Get(const std::string& url,
                                             const std::optional<Credentials>& credentials,
                                             const StatusReport& report) {
  win32::HttpOptions options{.agent = kAgent};
  if (credentials) {
    options.user = credentials->user_name;
    options.password = credentials->password;
  }
  Request request;
  report("Opening Internet API...");
  Step([&] { request = std::make_shared<win32::HttpGet>(url, options); },
       "Internet session cannot be established. (Err#");
  report("Internet session opened");

  if (credentials) {
    OpenWithCredentials(request, QuotedHost(url), report);
  } else {
    OpenDirectly(request, report);
  }
  return std::make_unique<WinInetResponse>(request);
}

}  // namespace loader
