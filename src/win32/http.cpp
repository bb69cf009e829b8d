#include "win32/http.h"

#include <algorithm>
#include <array>

#include "base/ascii.h"
#include "win32/error.h"

namespace win32 {
namespace {

constexpr DWORD kSilenceLimitMs = 30'000;

void LimitSilence(HINTERNET handle) {
  for (const DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT,
                             INTERNET_OPTION_RECEIVE_TIMEOUT}) {
    DWORD limit = kSilenceLimitMs;
    InternetSetOptionA(handle, option, &limit, sizeof limit);
  }
}

const char* OrNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

std::string Piece(const char* start, DWORD length) {
  return start ? std::string(start, length) : std::string();
}

}  // namespace

HttpGet::HttpGet(std::string url, HttpOptions options)
    : url_(std::move(url)), options_(std::move(options)) {
  const DWORD access =
      options_.proxy.empty() ? INTERNET_OPEN_TYPE_PRECONFIG : INTERNET_OPEN_TYPE_PROXY;
  session_.reset(
      Check(InternetOpenA(options_.agent.c_str(), access, OrNull(options_.proxy), nullptr, 0),
            "Cannot open an Internet session"));
  LimitSilence(session_.get());
}

void HttpGet::Connect() {
  // A length without a buffer asks for a pointer into the URL.
  URL_COMPONENTSA parts = {.dwStructSize = sizeof parts,
                           .dwHostNameLength = 1,
                           .dwUserNameLength = 1,
                           .dwPasswordLength = 1,
                           .dwUrlPathLength = 1,
                           .dwExtraInfoLength = 1};
  Check(InternetCrackUrlA(url_.c_str(), 0, 0, &parts), "Cannot read the address");
  secure_ = parts.nScheme == INTERNET_SCHEME_HTTPS;
  if (!secure_ && parts.nScheme != INTERNET_SCHEME_HTTP) {
    throw Error("Cannot read the address", ERROR_INTERNET_UNRECOGNIZED_SCHEME);
  }
  object_ = Piece(parts.lpszUrlPath, parts.dwUrlPathLength) +
            Piece(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  object_ = object_.substr(0, object_.find('#'));
  if (options_.user.empty()) {
    options_.user = Piece(parts.lpszUserName, parts.dwUserNameLength);
    options_.password = Piece(parts.lpszPassword, parts.dwPasswordLength);
  }
  const std::string host = Piece(parts.lpszHostName, parts.dwHostNameLength);
  connection_.reset(
      Check(InternetConnectA(session_.get(), host.c_str(), parts.nPort, OrNull(options_.user),
                             OrNull(options_.password), INTERNET_SERVICE_HTTP, 0, 0),
            "Cannot connect"));
}

void HttpGet::OpenRequest() {
  const DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                      INTERNET_FLAG_KEEP_CONNECTION | (secure_ ? INTERNET_FLAG_SECURE : 0);
  request_.reset(Check(HttpOpenRequestA(connection_.get(), "GET", OrNull(object_), nullptr, nullptr,
                                        nullptr, flags, 0),
                       "Cannot open the request"));
  LimitSilence(request_.get());
}

void HttpGet::Send() {
  Check(HttpSendRequestA(request_.get(), nullptr, 0, nullptr, 0), "Cannot send the request");
}

int HttpGet::StatusCode() const {
  return static_cast<int>(NumericHeader(HTTP_QUERY_STATUS_CODE).value_or(0));
}

std::optional<uint64_t> HttpGet::ContentLength() const {
  const auto length = NumericHeader(HTTP_QUERY_CONTENT_LENGTH);
  if (!length || *length < 0) return std::nullopt;
  return *length;
}

size_t HttpGet::Read(std::span<char> buffer) {
  constexpr const char* kAction = "The transfer broke off";
  // Asked for more than has arrived, WinINet would wait for all of it, however slowly it comes.
  if (arrived_ == 0) Check(InternetQueryDataAvailable(request_.get(), &arrived_, 0, 0), kAction);
  const DWORD wanted = std::min<size_t>(buffer.size(), std::max<DWORD>(arrived_, 1));
  DWORD count = 0;
  Check(InternetReadFile(request_.get(), buffer.data(), wanted, &count), kAction);
  arrived_ -= std::min(arrived_, count);
  received_ += count;
  if (count == 0 && received_ < ContentLength().value_or(0)) {
    throw Error(kAction, ERROR_INTERNET_CONNECTION_ABORTED);
  }
  return count;
}

std::optional<int64_t> HttpGet::NumericHeader(DWORD header) const {
  std::array<char, 32> text{};
  DWORD length = text.size();
  if (!HttpQueryInfoA(request_.get(), header, text.data(), &length, nullptr)) return std::nullopt;
  return base::ParseInt(base::Trim({text.data(), length}));
}

}  // namespace win32
