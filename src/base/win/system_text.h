// Texts that Windows hands out.
#pragma once

#include <string>

namespace base {

// Windows' own sentence for an error code or HRESULT, without its final period. `module` is a
// library with messages of its own, such as WinINet. Inserts such as "%1" stay as they are.
std::string SystemErrorText(unsigned long code, void* module = nullptr);

// For the functions that fill a buffer and return the length written or, when the buffer is too
// small, a number that is at least its size. `fill` takes the buffer and its size.
template <typename Fill>
std::string FetchText(Fill fill) {
  std::string text(256, '\0');
  for (;;) {
    const auto length = static_cast<size_t>(fill(text.data(), static_cast<unsigned>(text.size())));
    if (length + 1 < text.size()) return text.substr(0, length);
    text.resize(2 * length);
  }
}

}  // namespace base
