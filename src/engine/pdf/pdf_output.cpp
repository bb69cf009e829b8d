#include "engine/pdf/pdf_output.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/text/byte_search.h"

namespace engine {
namespace {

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

// Those bytes and the other control characters, in few enough comparisons that a search can test
// many bytes at a time.
constexpr bool MayNeedEscape(char c) {
  return static_cast<unsigned char>(c) < 0x20 || c == '(' || c == ')' || c == '\\';
}

}  // namespace

PdfOutput::PdfOutput(std::string path) : path_(std::move(path)), block_(kBlockSize) {}

void PdfOutput::Write(std::int64_t number) {
  std::array<char, 20> digits;
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  Write(std::string_view(digits.data(), end));
}

void PdfOutput::WriteEscaped(std::string_view text) {
  while (!text.empty()) {
    const std::size_t plain = LengthBefore(text, MayNeedEscape);
    Write(text.substr(0, plain));
    if (plain == text.size()) return;
    const char escape[] = {'\\', kEscapes[static_cast<unsigned char>(text[plain])]};
    Write(escape[1] != 0 ? std::string_view(escape, 2) : text.substr(plain, 1));
    text.remove_prefix(plain + 1);
  }
}

void PdfOutput::Commit() {
  PassBlockOn();
  if (failure_) std::rethrow_exception(failure_);
  file_->Commit();
}

void PdfOutput::WriteAcrossBlocks(std::string_view text) {
  while (!text.empty()) {
    if (used_ == kBlockSize) PassBlockOn();
    const std::size_t count = text.copy(block_.data() + used_, kBlockSize - used_);
    used_ += count;
    text.remove_prefix(count);
  }
}

void PdfOutput::PassBlockOn() {
  const std::string_view bytes(block_.data(), std::exchange(used_, 0));
  passed_on_ += std::ssize(bytes);
  if (failure_) return;
  try {
    if (!file_) file_ = std::make_unique<base::FileReplacement>(path_);
    file_->Append(bytes);
  } catch (const base::FileError&) {
    failure_ = std::current_exception();
    file_.reset();
  }
}

}  // namespace engine
