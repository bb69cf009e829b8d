#include "util/picture.h"

#include "base/ascii.h"
#include "util/number_text.h"

namespace util {
namespace {

struct Run {
  std::size_t start = 0;
  std::size_t length = 0;
};

Run FindRun(std::string_view picture, char letter) {
  const std::string upper = base::ToUpper(picture);
  const char wanted = base::ToUpper(letter);
  const std::size_t start = upper.find(wanted);
  if (start == std::string::npos) return {};
  return {start, std::min(upper.find_first_not_of(wanted, start), upper.size()) - start};
}

}  // namespace

std::string FmtTrans(std::string_view picture, char letter, std::string_view text) {
  const Run run = FindRun(picture, letter);
  std::string result(picture);
  for (std::size_t i = 0; i < run.length; ++i) {
    result[run.start + i] = text.empty() ? ' ' : text[i % text.size()];
  }
  return result;
}

std::string FmtTrans(std::string_view picture, char letter, double number) {
  const Run run = FindRun(picture, letter);
  std::string digits = aStr(number);
  if (digits.size() < run.length) {
    const char padding = picture[run.start] == base::ToUpper(letter) ? '0' : ' ';
    digits.insert(0, run.length - digits.size(), padding);
  }
  return FmtTrans(picture, letter, digits);
}

}  // namespace util
