#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The bytes of a PDF file as it grows. They are kept in blocks that never move, so a document takes
// no more memory than its size and each byte is copied once.
class PdfBuffer {
 public:
  // Appends texts and whole numbers, and then CR LF.
  template <typename... Parts>
  void WriteLine(const Parts&... parts) {
    (Write(parts), ...);
    Write("\r\n");
  }

  void Write(std::string_view text) {
    if (text.size() >= room_) return WriteAcrossBlocks(text);
    if (text.empty()) return;
    std::memcpy(end_, text.data(), text.size());
    end_ += text.size();
    room_ -= text.size();
  }
  void Write(std::int64_t number);

  // Appends the inside of a literal string, with backslashes where PDF needs them.
  void WriteEscaped(std::string_view text);

  std::int64_t size() const;

  // Creates or replaces the file in one step; throws when that fails.
  void Save(const std::string& path) const;

 private:
  void WriteAcrossBlocks(std::string_view text);

  std::vector<std::unique_ptr<char[]>> blocks_;
  char* end_ = nullptr;
  std::size_t room_ = 0;  // In the last block.
};

}  // namespace engine
