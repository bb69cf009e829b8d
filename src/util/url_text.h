#pragma once

#include <string>
#include <string_view>

namespace util {

// `text` as the value of a query key: all but the unreserved characters of RFC 3986 become "%XX".
std::string URLencode(std::string_view text);

// The lighter encoding of the socket classes, meant for a whole form at once: a blank becomes "+",
// and only "%", "+" and what is not printable ASCII become "%XX", so "&" and "=" keep their
// meaning.
std::string FormEncode(std::string_view text);

// Undoes either encoding. A "%" without two hexadecimal digits after it is copied.
std::string URLunencode(std::string_view text);

}  // namespace util
