#include "util/scrambler.h"

#include <numeric>
#include <optional>

#include "base/ascii.h"

namespace util {
namespace {

using Byte = unsigned char;

constexpr std::string_view kDigits = "0123456789ABCDEF";

Byte Checksum(std::string_view plain) {
  return static_cast<Byte>(std::accumulate(plain.begin(), plain.end(), 0U));
}

void AppendDigits(std::string& text, Byte value) {
  text += kDigits[value % 16];
  text += kDigits[value / 16];
}

// The bytes of a hexadecimal form, checksum first; nothing when `stored` is not of that form.
std::optional<std::string> ReadDigits(std::string_view stored) {
  const std::string_view digits = base::Trim(stored);
  if (digits.find_first_not_of(kDigits) != std::string_view::npos) return std::nullopt;
  std::string bytes;
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
    bytes += static_cast<char>(kDigits.find(digits[i]) + (16 * kDigits.find(digits[i + 1])));
  }
  return bytes;
}

bool BeginsWithChecksum(std::string_view bytes, std::string_view plain) {
  return !bytes.empty() && static_cast<Byte>(bytes.front()) == Checksum(plain);
}

}  // namespace

Scrambler::Scrambler(std::string_view key) : key_(key.empty() ? kDefaultKey : key) {}

std::string Scrambler::Scram(std::string_view plain) const {
  Byte previous = Checksum(plain);
  std::string stored;
  AppendDigits(stored, previous);
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const auto byte = static_cast<Byte>(plain[i]);
    AppendDigits(stored, static_cast<Byte>(byte ^ KeyByte(i) ^ previous));
    previous = byte;
  }
  return stored;
}

std::string Scrambler::UnScram(std::string_view stored) const {
  const std::optional<std::string> bytes = ReadDigits(stored);
  if (!bytes) return unpwd(stored);
  std::string plain;
  for (std::size_t i = 1; i < bytes->size(); ++i) {
    const char previous = plain.empty() ? bytes->front() : plain.back();
    plain += static_cast<char>((*bytes)[i] ^ KeyByte(i - 1) ^ previous);
  }
  return plain;
}

bool Scrambler::ValScram(std::string_view stored) const {
  const std::optional<std::string> bytes = ReadDigits(stored);
  return (bytes && BeginsWithChecksum(*bytes, UnScram(stored))) || valPwd(stored);
}

std::string Scrambler::pwd(std::string_view plain) const {
  std::string stored(1, static_cast<char>(Checksum(plain)));
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const char previous = i == 0 ? stored.front() : plain[i - 1];
    stored += static_cast<char>(plain[i] + KeyByte(i) + previous);
  }
  return stored;
}

std::string Scrambler::unpwd(std::string_view stored) const {
  std::string plain;
  for (std::size_t i = 1; i < stored.size(); ++i) {
    const char previous = plain.empty() ? stored.front() : plain.back();
    plain += static_cast<char>(stored[i] - previous - KeyByte(i - 1));
  }
  return plain;
}

bool Scrambler::valPwd(std::string_view stored) const {
  return BeginsWithChecksum(stored, unpwd(stored));
}

unsigned char Scrambler::KeyByte(std::size_t index) const {
  return static_cast<Byte>(key_[index % key_.size()]);
}

}  // namespace util
