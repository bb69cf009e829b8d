#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/screen/views.h"

namespace util {

// The console's last lines, and the keys that move among them.
class ConsoleHistory {
 public:
  explicit ConsoleHistory(std::string first_line);

  // Lets the user edit until Enter and returns the line, which is then the newest in the history.
  // Nothing when the window was closed.
  std::optional<std::string> ReadLine(runtime::ConsoleWindow& window);

 private:
  std::vector<std::string> lines_;  // The newest first; the first is the one being typed.
};

}  // namespace util
