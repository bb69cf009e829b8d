// Versions of applications and of the launcher: three numbers, compared part by part.

#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace loader {

struct Version {
  int major = 0;
  int minor = 0;
  int build = 0;

  auto operator<=>(const Version&) const = default;
};

// The length of "MM.mm.bbb", which is also what a key file stores of any version text.
inline constexpr size_t kVersionTextLength = 9;

// The launcher's own version, for applications that depend on it.
constexpr double LoaderVer() { return 1.27; }

// The digits at the start of `text` (after any blanks) as a number; 0 when there are none.
int LeadingNumber(std::string_view text);

// Reads the leading number of each of the first three dotted pieces; a missing one counts 0.
Version ParseVer(std::string_view text);

// The version as "MM.mm.bbb". A number too large for its place becomes the largest that fits, so
// that a later version never reads as an earlier one.
std::string FormatVersion(std::string_view text);

// Compares by an operator given as text: "<", ">", "=", "==", "<=", "=<", ">=", "=>", or "!=", "<>"
// and "#" for inequality. Throws std::invalid_argument for any other.
bool aVerComp(const Version& left, std::string_view comparison, const Version& right);
bool cVerComp(std::string_view left, std::string_view comparison, std::string_view right);
bool VerComp(int major1, int minor1, int build1, std::string_view comparison, int major2,
             int minor2, int build2);

// The self-test that a developer can run from the console: true when all its comparisons hold.
bool TestVerComp();

}  // namespace loader
