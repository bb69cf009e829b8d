// The two things that both update checks ask of the server: leave to update an application (the
// UpdateApp request), and its update page.

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "loader/applications.h"
#include "loader/services.h"

namespace loader {

// The server's reply to the UpdateApp request.
struct Permission {
  bool granted = false;
  std::string reply;  // ".NULL." when there was none.
};

// For the message-box check: asks the servlet, and takes all but an outright refusal as leave.
Permission AskServlet(Services& services, const Application& application);

// For the update form: asks the address in UpdateUrl.UPD, or else the server's script and, should
// that not work, its servlet. Only an "OK" is leave.
Permission AskUpdateScript(Services& services, const Application& application);

struct UpdatePage {
  struct Failure {
    std::string summary;
    std::string message;
  };

  std::string text;
  std::optional<Failure> failure;
};

UpdatePage ReadUpdatePage(Services& services, const Application& application);

// Whether a host, such as the setting `update_host`, is this machine itself, and so is reached
// without a connection to the Internet: "localhost" in any case, "[::1]", or a numeric address
// that begins with "127.", each with or without a port. A name is matched whole.
bool IsLoopbackHost(std::string_view host);

}  // namespace loader
