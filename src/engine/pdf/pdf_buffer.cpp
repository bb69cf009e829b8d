/*
 * Gathers output in blocks of 256 KiB and writes them to a file at the end. Short texts are copied
 * inline in the header; those that fill or overrun the last block come to the loop here. Both the
 * size and the saving rely on every block but the last being full.
 */
#include "engine/pdf/pdf_buffer.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "base/whole_file.h"

namespace engine {
namespace {

constexpr std::size_t kBlockSize = std::size_t{256} * 1024;

// For each byte, the letter that follows the backslash; 0 for a byte that stands for itself.
constexpr std::array<char, 256> kEscapes = [] {
  std::array<char, 256> escapes = {};
  escapes['\t'] = 't';
  escapes['\n'] = 'n';
  escapes['\f'] = 'f';
  escapes['\r'] = 'r';
  escapes['('] = '(';
  escapes[')'] = ')';
  escapes['\\'] = '\\';
  return escapes;
}();

}  // namespace

void PdfBuffer::Write(std::int64_t number) {
  // Twenty characters hold even the lowest 64-bit number with its minus sign.
  std::array<char, 20> digits;
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  Write(std::string_view(digits.data(), end));
}

void PdfBuffer::WriteEscaped(std::string_view text) {
  std::size_t written = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char escape = kEscapes[static_cast<unsigned char>(text[i])];
    if (escape == 0) continue;
    // Plain runs go out whole: a(b is written as a, a backslash, ( and b.
    Write(text.substr(written, i - written));
    Write("\\");
    Write(std::string_view(&escape, 1));
    written = i + 1;
  }
  Write(text.substr(written));
}

std::int64_t PdfBuffer::size() const {
  // With no blocks both terms are zero; after 10 bytes it is 262144 - 262134.
  return static_cast<std::int64_t>(blocks_.size() * kBlockSize - room_);
}

void PdfBuffer::Save(const std::string& path) const {
  base::FileReplacement file(path);
  for (const auto& block : blocks_) {
    file.Append({block.get(), block == blocks_.back() ? kBlockSize - room_ : kBlockSize});
  }
  file.Commit();
}

void PdfBuffer::WriteAcrossBlocks(std::string_view text) {
  while (!text.empty()) {
    // Checked only while bytes remain, so a text that just fills a block leaves no empty one
    // behind it.
    if (room_ == 0) {
      end_ = blocks_.emplace_back(std::make_unique_for_overwrite<char[]>(kBlockSize)).get();
      room_ = kBlockSize;
    }
    const std::size_t count = text.copy(end_, room_);
    end_ += count;
    room_ -= count;
    text.remove_prefix(count);
  }
}

}  // namespace engine
