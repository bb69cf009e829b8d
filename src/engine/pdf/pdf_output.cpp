#include "engine/pdf/pdf_output.h"

#include <algorithm>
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

// What code page 1252 means from 0x80 to 0x9F. The five bytes that it leaves out stand for the
// control characters of their own numbers, as the system converts them.
constexpr std::array<char16_t, 32> kCodePageFrom80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A reader takes the bytes of a literal text string in its own encoding. That agrees with the code
// page on the rest of ASCII and above 0xA0, but makes accents of 0x18 to 0x1F, gives 0x7F and the
// soft hyphen no character, and other characters to 0x80 to 0xA0.
constexpr bool ReadAlike(char c) {
  const auto byte = static_cast<unsigned char>(c);
  const bool accent = byte >= 0x18 && byte <= 0x1F;
  const bool unread = byte == 0x7F || byte == 0xAD;
  return !accent && !unread && (byte < 0x80 || byte > 0xA0);
}

char16_t FromCodePage(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x80 && byte < 0xA0 ? kCodePageFrom80[byte - 0x80] : byte;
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

void PdfOutput::WriteTextString(std::string_view text) {
  if (std::ranges::all_of(text, ReadAlike)) {
    Write("(");
    WriteEscaped(text);
    Write(")");
    return;
  }
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string units = "<FEFF";
  for (const char c : text) {
    const char16_t unit = FromCodePage(c);
    for (const int shift : {12, 8, 4, 0}) units += kHexDigits[(unit >> shift) & 0xF];
  }
  Write(units + ">");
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
