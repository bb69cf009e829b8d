#pragma once

#include <string>
#include <string_view>

namespace util {

// Disguises stored text fields, so that they cannot be read, or edited by hand without notice.
// This is not encryption, and the forms are fixed by the files that already hold them.
//
// The hexadecimal form is a checksum and then one byte for each plain byte, all written as two
// upper-case digits, low nibble first. The legacy form is the same count of raw bytes.
class Scrambler {
 public:
  static constexpr std::string_view kDefaultKey = "Tessav";

  // The key is repeated for as long as the text lasts. An empty one stands for the default.
  explicit Scrambler(std::string_view key = kDefaultKey);

  // Writes the hexadecimal form.
  std::string Scram(std::string_view plain) const;
  // Reads either form. Blanks around a hexadecimal form and an odd last digit are ignored.
  std::string UnScram(std::string_view stored) const;
  // Whether `stored` is an intact value of either form.
  bool ValScram(std::string_view stored) const;

  // The same three for the legacy form alone.
  std::string pwd(std::string_view plain) const;
  std::string unpwd(std::string_view stored) const;
  bool valPwd(std::string_view stored) const;

 private:
  unsigned char KeyByte(std::size_t index) const;

  std::string key_;
};

}  // namespace util
