#pragma once

#include <functional>
#include <optional>
#include <string>

namespace previewer {

// Fetches a document, through the user's proxy if there is one, into a new temporary file and
// returns its path. A failure is shown to the user and leaves no file. `go_on` is asked between
// the pieces of the body; false ends the transfer without a message.
std::optional<std::string> FetchFromWeb(const std::string& url, const std::function<bool()>& go_on);

}  // namespace previewer
