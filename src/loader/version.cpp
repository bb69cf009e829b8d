#include "loader/version.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "base/ascii.h"

namespace loader {
namespace {

std::string ZeroPadded(int number, int largest) {
  return base::PadLeft(std::to_string(std::min(number, largest)), std::to_string(largest).size(),
                       '0');
}

}  // namespace

int LeadingNumber(std::string_view text) {
  int64_t number = 0;
  for (const char c : base::TrimLeft(text)) {
    if (!base::IsDigit(c)) break;
    number = std::min<int64_t>(number * 10 + (c - '0'), std::numeric_limits<int>::max());
  }
  return static_cast<int>(number);
}

Version ParseVer(std::string_view text) {
  Version version;
  for (int* part : {&version.major, &version.minor, &version.build}) {
    *part = LeadingNumber(text);
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) break;
    text.remove_prefix(dot + 1);
  }
  return version;
}

std::string FormatVersion(std::string_view text) {
  const Version version = ParseVer(text);
  return ZeroPadded(version.major, 99) + '.' + ZeroPadded(version.minor, 99) + '.' +
         ZeroPadded(version.build, 999);
}

bool aVerComp(const Version& left, std::string_view comparison, const Version& right) {
  if (comparison == "!=" || comparison == "<>" || comparison == "#") return left != right;
  if (comparison == "=" || comparison == "==") return left == right;
  if (comparison == "<=" || comparison == "=<") return left <= right;
  if (comparison == ">=" || comparison == "=>") return left >= right;
  if (comparison == "<") return left < right;
  if (comparison == ">") return left > right;
  throw std::invalid_argument("\"" + std::string(comparison) + "\" is not a comparison.");
}

bool cVerComp(std::string_view left, std::string_view comparison, std::string_view right) {
  return aVerComp(ParseVer(left), comparison, ParseVer(right));
}

bool VerComp(int major1, int minor1, int build1, std::string_view comparison, int major2,
             int minor2, int build2) {
  return aVerComp({major1, minor1, build1}, comparison, {major2, minor2, build2});
}

bool TestVerComp() {
  const auto ranks_as = [](std::string_view other, bool same) {
    const auto holds = [other](std::string_view op) { return cVerComp("1.1.1", op, other); };
    return holds("=") == same && holds(">=") == same && holds("<=") && !holds(">") &&
           holds("<") != same;
  };
  return ranks_as("1.1.1", true) && ranks_as("1.1.2", false) && ranks_as("1.2.1", false) &&
         ranks_as("2.1.1", false);
}

}  // namespace loader
