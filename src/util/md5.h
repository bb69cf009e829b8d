#pragma once

#include <string>
#include <string_view>

namespace util {

// The MD5 digest of RFC 1321, computed without any service of the platform.
class MD5 {
 public:
  // 32 upper-case hexadecimal digits.
  static std::string Hash(std::string_view text);
};

}  // namespace util
