#include "util/message_box.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/ascii.h"
#include "runtime/comparison.h"
#include "runtime/screen/text_lines.h"
#include "runtime/tables/data_environments.h"

namespace util {
namespace {

using Lines = std::vector<std::string>;

constexpr auto kConstants = std::to_array<std::pair<std::string_view, int>>({
    {"mbxok", mbxok},       {"mbxokcan", mbxokcan}, {"mbxari", mbxari},
    {"mbxync", mbxync},     {"mbxyesno", mbxyesno}, {"mbxretrycan", mbxretrycan},
    {"mbxstop", mbxstop},   {"mbxques", mbxques},   {"mbxexcl", mbxexcl},
    {"mbxinfo", mbxinfo},   {"mbxfirst", mbxfirst}, {"mbxsecond", mbxsecond},
    {"mbxthird", mbxthird}, {"mbrok", mbrok},       {"mbrcancel", mbrcancel},
    {"mbrabort", mbrabort}, {"mbrretry", mbrretry}, {"mbrignore", mbrignore},
    {"mbryes", mbryes},     {"mbrno", mbrno},
});

// For each button set, the system's answers in the order of the buttons.
constexpr std::array<std::array<int, 3>, 6> kAnswers = {{
    {mbrok},
    {mbrok, mbrcancel},
    {mbrabort, mbrretry, mbrignore},
    {mbryes, mbrno, mbrcancel},
    {mbryes, mbrno},
    {mbrretry, mbrcancel},
}};

void AssignConstants(runtime::Variables& variables, bool publish) {
  const auto assign = publish ? &runtime::Variables::SetPublic : &runtime::Variables::Assign;
  for (const auto& [name, value] : kConstants) (variables.*assign)(name, value);
  const runtime::Value* scheme = variables.Find("mbColorScheme");
  if (scheme == nullptr || !scheme->is_text()) (variables.*assign)("mbColorScheme", "17");
  if (variables.Find("mbbutscheme") == nullptr) (variables.*assign)("mbbutscheme", false);
}

struct Wrapping {
  std::size_t width;
  std::size_t most_lines;
};

// Wraps at the first width that keeps within its number of lines, else at the widest.
Lines WrapToFit(std::string_view text, std::initializer_list<Wrapping> choices) {
  constexpr std::size_t kWidest = 80;
  for (const Wrapping& choice : choices) {
    Lines lines = runtime::WrapLines(text, choice.width);
    if (lines.size() <= choice.most_lines) return lines;
  }
  return runtime::WrapLines(text, kWidest);
}

int ShownLength(std::string_view caption) {
  return static_cast<int>(
      std::count_if(caption.begin(), caption.end(), [](char c) { return c != '\\' && c != '<'; }));
}

runtime::ButtonBox LayOut(const Lines& lines, const std::vector<std::string_view>& captions) {
  constexpr int kMargin = 12;
  constexpr int kGap = 10;

  int longest_line = 0;
  for (const std::string& line : lines) {
    longest_line = std::max(longest_line, static_cast<int>(line.size()));
  }
  int button_width = 40;
  for (const std::string_view caption : captions) {
    button_width = std::max(button_width, 9 * ShownLength(caption) + 10);
  }
  const int row_width = static_cast<int>(captions.size()) * (button_width + kGap) - kGap;
  const int message_height = 18 * static_cast<int>(lines.size());

  runtime::ButtonBox box{.width = std::max(8 * longest_line + 2 * kMargin, row_width),
                         .height = message_height + 50,
                         .message = runtime::JoinLines(lines, "\r")};
  box.message_box = {kMargin, kMargin, box.width - 2 * kMargin, message_height};
  int left = (box.width - row_width) / 2;
  for (const std::string_view caption : captions) {
    box.buttons.push_back({std::string(caption), {left, box.height - 28, button_width, 24}});
    left += button_width + kGap;
  }
  return box;
}

std::string TitleOrDefault(std::string_view title) {
  return std::string(base::Trim(title).empty() ? "Note:" : title);
}

}  // namespace

runtime::Value MessageBox(runtime::Runtime& runtime, std::string_view message, int type,
                          std::string_view title) {
  const runtime::ProgramScope scope(runtime, "MessageBox");
  const bool publish = runtime::TextEquals(message, "DEFINE CONSTANTS", runtime.settings());
  AssignConstants(runtime.variables(), publish);
  if (publish) return true;
  return runtime.screen().ShowMessageBox(message, type, title);
}

int MSGBOX(runtime::Runtime& runtime, std::string_view message, int buttons,
           std::string_view title) {
  const runtime::KeepSelection selection(runtime.tables().Current());
  runtime.tables().Current().Select(0);
  const int answer = runtime.screen().ShowMessageBox(
      MsgBox2(message), buttons == mbxok ? mbxinfo : static_cast<int>(0U + buttons + mbxques),
      TitleOrDefault(title));
  if (answer == 0 || buttons < mbxok || buttons > mbxretrycan) return answer;

  const auto& answers = kAnswers.at(static_cast<std::size_t>(buttons));
  const auto found = std::find(answers.begin(), answers.end(), answer);
  return found == answers.end() ? 0 : static_cast<int>(found - answers.begin()) + 1;
}

int MSGBOX(runtime::Runtime& runtime, std::string_view message, std::string_view captions,
           std::string_view title) {
  const std::vector<std::string_view> list =
      base::Split(base::Trim(captions).empty() ? "OK" : captions, ';');
  if (list.size() > 5) {
    throw runtime::Error(runtime::ErrorCode::kInvalidArgument,
                         "A message box has five buttons at most.");
  }
  runtime::ButtonBox box = LayOut(WrapToFit(message, {{30, 5}, {40, 10}, {50, 20}}), list);
  box.title = TitleOrDefault(title);

  const runtime::KeepSelection selection(runtime.tables().Current());
  runtime.tables().Current().Select(0);
  return runtime.screen().ShowButtonBox(box);
}

std::string MsgBox2(std::string_view text) {
  return runtime::JoinLines(WrapToFit(text, {{40, 5}, {50, 12}}), "\r");
}

}  // namespace util
