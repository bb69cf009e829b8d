#include "util/scrambler.h"

#include <gtest/gtest.h>

namespace util {
namespace {

TEST(Scrambler, WritesTheStoredForms) {
  const Scrambler scrambler;
  EXPECT_EQ(scrambler.Scram(""), "00");
  // The checksum is 0x83; 0x41 ^ 'T' ^ 0x83 is 0x96, and 0x42 ^ 'e' ^ 0x41 is 0x66.
  EXPECT_EQ(scrambler.Scram("AB"), "386966");
  EXPECT_EQ(scrambler.pwd("AB"), "\x83\x18\xE8");
  EXPECT_NE(Scrambler("Secret").Scram("AB"), scrambler.Scram("AB"));
  EXPECT_EQ(Scrambler("").Scram("AB"), scrambler.Scram("AB"));
}

TEST(Scrambler, ReadsBothFormsOfEveryByte) {
  const Scrambler scrambler;
  std::string plain;
  for (int byte = 255; byte >= 0; --byte) plain += static_cast<char>(byte);
  for (const std::string& stored :
       {scrambler.Scram(plain), ' ' + scrambler.Scram(plain) + "   ", scrambler.pwd(plain)}) {
    EXPECT_EQ(scrambler.UnScram(stored), plain);
    EXPECT_TRUE(scrambler.ValScram(stored));
  }
}

TEST(Scrambler, NoticesEdits) {
  const Scrambler scrambler;
  EXPECT_TRUE(scrambler.ValScram("00"));
  for (const char* stored : {"386967", "286966", "38696", "3869e6", "", "    "}) {
    EXPECT_FALSE(scrambler.ValScram(stored)) << stored;
  }
  EXPECT_FALSE(scrambler.valPwd("\x83\x18\xE9"));
  EXPECT_EQ(scrambler.UnScram("    "), "");
  EXPECT_EQ(scrambler.UnScram("3869e6"), scrambler.unpwd("3869e6"));
}

}  // namespace
}  // namespace util
