#include "util/console_history.h"

#include <algorithm>

#include "base/ascii.h"

namespace util {
namespace {

constexpr int kLineCount = 50;

// How many lines a key goes back in time.
int StepOf(const runtime::Key& key) {
  if (key == "UP") return 1;
  if (key == "DOWN") return -1;
  if (key == "PGUP") return 4;
  return key == "PGDN" ? -4 : 0;
}

}  // namespace

ConsoleHistory::ConsoleHistory(std::string first_line) : lines_(kLineCount) {
  lines_.front() = std::move(first_line);
}

std::optional<std::string> ConsoleHistory::ReadLine(runtime::ConsoleWindow& window) {
  int position = 0;
  std::string line = lines_.front();
  while (const std::optional<runtime::ConsoleWindow::Input> input = window.Edit(line)) {
    line = input->line.substr(0, runtime::ConsoleWindow::kLineLength);
    if (input->key == runtime::kEnterKey) {
      lines_.front() = line;
      lines_.emplace(lines_.begin());
      lines_.pop_back();
      return line;
    }
    if (input->key == runtime::kEscapeKey) {
      line.clear();
    } else if (const int step = StepOf(input->key); step != 0) {
      if (position == 0) lines_.front() = line;
      position = std::clamp(position + step, 0, kLineCount - 1);
      line = lines_[static_cast<std::size_t>(position)];
    } else if (base::EqualsIgnoreCase(base::TrimLeft(line), "ww ")) {
      line = "WAIT WINDOW ";
    }
  }
  return std::nullopt;
}

}  // namespace util
