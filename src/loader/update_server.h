// The two things that both update checks ask of the server: leave to update an application (the
// UpdateApp request), and its update page.

#pragma once

#include <optional>
#include <string>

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

}  // namespace loader
