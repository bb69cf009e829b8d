// One HTTP or HTTPS GET over WinINet, stage by stage so that a caller can report each:
//
//   HttpGet get(url, {.agent = "QM3"});
//   get.Connect();  get.OpenRequest();  get.Send();
//   while (size_t count = get.Read(buffer)) …
//
// Every failure throws Error with WinINet's code. Certificates are checked, nothing is cached, and
// a server that stays silent for 30 seconds counts as failed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "win32/handles.h"

#include <wininet.h>

namespace win32 {

struct HttpOptions {
  std::string agent;
  std::string proxy;  // "host:port"; empty for the system's settings.
  std::string user;   // Empty for the credentials in the URL, if any.
  std::string password;
};

class HttpGet {
 public:
  // Opens the Internet session.
  HttpGet(std::string url, HttpOptions options);

  // Also fails for a URL that is not http or https.
  void Connect();
  void OpenRequest();

  // Returns once the headers of the answer have come. An error status is no failure.
  void Send();

  int StatusCode() const;
  std::optional<uint64_t> ContentLength() const;

  // Returns as soon as there are any bytes, and 0 at the end of the body. A body that stops short
  // of its stated length is a failure.
  size_t Read(std::span<char> buffer);

 private:
  using UniqueInternet = Unique<HINTERNET, InternetCloseHandle>;

  std::optional<int64_t> NumericHeader(DWORD header) const;

  std::string url_;
  HttpOptions options_;
  std::string object_;
  bool secure_ = false;
  uint64_t received_ = 0;
  DWORD arrived_ = 0;  // Bytes that can be read without waiting.
  UniqueInternet session_;
  UniqueInternet connection_;
  UniqueInternet request_;
};

}  // namespace win32
