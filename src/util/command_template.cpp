#include "util/command_template.h"

#include <algorithm>

#include "base/ascii.h"
#include "util/text.h"

namespace util {
namespace {

// A command line as it grows, read the way Windows programs will read it: backslashes are special
// only before a quote, where each pair stands for one and a last odd one makes the quote literal.
class CommandLine {
 public:
  void AppendLiteral(char c) {
    if (c == '"') {
      if (after_quoted_value_) DoubleLastBackslashes();
      if (InProgramName() || LastBackslashes() % 2 == 0) ++quotes_;
    }
    text_ += c;
    after_quoted_value_ = false;
  }

  // False when the value cannot be kept between its quotes.
  bool AppendValue(std::string_view value) {
    if (quotes_ % 2 == 0) {
      for (const char c : value) AppendLiteral(c);
      return true;
    }
    if (InProgramName()) {
      text_ += value;
      return !base::Contains(value, "\"");
    }
    for (const char c : value) {
      if (c == '"') {
        DoubleLastBackslashes();
        text_ += '\\';
      }
      if (c == '"' || c == '%') unsafe_for_interpreter_ = true;
      text_ += c;
    }
    after_quoted_value_ = true;
    return true;
  }

  std::string_view text() const { return base::Trim(text_); }
  // The command interpreter knows no escaped quote, and can make a quote out of a "%NAME%".
  bool unsafe_for_interpreter() const { return unsafe_for_interpreter_; }

 private:
  bool InProgramName() const { return quotes_ == 1 && text().starts_with('"'); }
  std::size_t LastBackslashes() const { return text_.size() - (text_.find_last_not_of('\\') + 1); }
  void DoubleLastBackslashes() { text_.append(LastBackslashes(), '\\'); }

  std::string text_;
  int quotes_ = 0;
  bool after_quoted_value_ = false;
  bool unsafe_for_interpreter_ = false;
};

std::string WithFirstPlaceholder(std::string_view command_template) {
  std::string text(command_template);
  if (text.find("%1") != std::string::npos) return text;
  if (text.find('"') == std::string::npos && text.find(' ') != std::string::npos) {
    text = '"' + text + '"';
  }
  return text + R"( "%1")";
}

ShellCommand Cut(std::string_view line) {
  const bool quoted = line.starts_with('"');
  const std::size_t mark = line.find(quoted ? '"' : ' ', 1);
  if (mark == std::string_view::npos) return {std::string(line), ""};
  const std::size_t end = quoted ? mark + 1 : mark;
  return {std::string(line.substr(0, end)), std::string(base::Trim(line.substr(end)))};
}

bool RunsInCommandInterpreter(std::string_view program) {
  const std::string name = '\\' + StrDel(program, {"\""});
  return EndsWithC(name, {".bat", ".cmd", "\\cmd", "\\cmd.exe", "%comspec%"});
}

}  // namespace

std::optional<ShellCommand> FillCommandTemplate(std::string_view command_template,
                                                const std::vector<std::string>& values) {
  const std::string text = WithFirstPlaceholder(command_template);
  CommandLine line;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '%' || text[at + 1] < '1' || text[at + 1] > '9') {
      line.AppendLiteral(text[at]);
      continue;
    }
    const auto index = static_cast<std::size_t>(text[++at] - '1');
    if (!line.AppendValue(index < values.size() ? values[index] : "")) return std::nullopt;
  }
  ShellCommand command = Cut(line.text());
  if (line.unsafe_for_interpreter() && RunsInCommandInterpreter(command.program))
    return std::nullopt;
  return command;
}

}  // namespace util
