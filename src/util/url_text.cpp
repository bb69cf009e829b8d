#include "util/url_text.h"

#include "base/ascii.h"

namespace util {
namespace {

bool BeginsWithEscape(std::string_view text) {
  return text.size() >= 3 && text[0] == '%' && base::HexDigitValue(text[1]) >= 0 &&
         base::HexDigitValue(text[2]) >= 0;
}

}  // namespace

std::string URLencode(std::string_view text) { return base::PercentEncode(text); }

std::string FormEncode(std::string_view text) {
  std::string result;
  for (const char c : text) {
    if (c == ' ') {
      result += '+';
    } else if (c == '%' || c == '+' || c < '!' || c > '~') {
      result += '%' + base::ToHex({&c, 1});
    } else {
      result += c;
    }
  }
  return result;
}

std::string URLunencode(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    if (BeginsWithEscape(text)) {
      result +=
          static_cast<char>((16 * base::HexDigitValue(text[1])) + base::HexDigitValue(text[2]));
      text.remove_prefix(3);
    } else {
      result += text.front() == '+' ? ' ' : text.front();
      text.remove_prefix(1);
    }
  }
  return result;
}

}  // namespace util
