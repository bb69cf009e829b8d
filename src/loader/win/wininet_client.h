#pragma once

#include "loader/internet.h"

namespace loader {

// HTTP and HTTPS through WinINet, with the system's proxy settings. A server gets 30 seconds for
// the headers of its answer, and as long again for each piece of the body.
class WinInetClient final : public Internet {
 public:
  // Whether the system has a connection to the Internet at all. A host on this machine needs none
  // (IsLoopbackHost).
  static bool CanReach(const std::string& host);

  std::unique_ptr<Response> Get(const std::string& url,
                                const std::optional<Credentials>& credentials,
                                const StatusReport& report) override;
};

}  // namespace loader
