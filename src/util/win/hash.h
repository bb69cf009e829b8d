#pragma once

#include <string>
#include <string_view>

namespace util {

// The digest of `text` by "MD2", "MD4", "MD5" or "SHA" (also "SHA1" or "SHA-1"), in any case: its
// bytes, or with "-HEX" after the name its lower-case hexadecimal digits.
//
// Gives "ERROR-INVALID ALGORITHM" for any other name, and "ERROR" when the cryptographic provider
// fails, as it does for "MAC", which would need a key.
std::string Hash(std::string_view text, std::string_view algorithm = "MD5-HEX");

}  // namespace util
