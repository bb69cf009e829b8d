#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/whole_file.h"

namespace engine {

// The bytes of a PDF file as it grows. What outgrows one block of memory goes on to a temporary
// file beside `path`, since touching fresh memory for a long document costs as much as laying it
// out. Only Commit changes the file at `path`, and only Commit reports a failure to write.
class PdfOutput {
 public:
  explicit PdfOutput(std::string path);

  // Appends texts and whole numbers, and then CR LF.
  template <typename... Parts>
  void WriteLine(const Parts&... parts) {
    (Write(parts), ...);
    Write("\r\n");
  }

  void Write(std::string_view text) {
    if (text.size() > kBlockSize - used_) return WriteAcrossBlocks(text);
    used_ += text.copy(block_.data() + used_, text.size());
  }
  void Write(std::int64_t number);

  // Appends the inside of a literal string, with backslashes where PDF needs them.
  void WriteEscaped(std::string_view text);

  // Appends a string that a reader shows as text, such as a title: a literal string where the bytes
  // mean the same to the reader as in code page 1252, and else the characters in UTF-16.
  void WriteTextString(std::string_view text);

  std::int64_t size() const { return passed_on_ + static_cast<std::int64_t>(used_); }

  // Creates or replaces the file in one step, or throws.
  void Commit();

 private:
  static constexpr std::size_t kBlockSize = std::size_t{256} * 1024;

  void WriteAcrossBlocks(std::string_view text);
  void PassBlockOn();

  std::string path_;
  std::vector<char> block_;
  std::size_t used_ = 0;
  std::int64_t passed_on_ = 0;
  std::unique_ptr<base::FileReplacement> file_;
  std::exception_ptr failure_;
};

}  // namespace engine
