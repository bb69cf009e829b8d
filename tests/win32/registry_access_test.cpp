#include "win32/registry_access.h"

#include <gmock/gmock.h>

namespace win32 {
namespace {

auto FailsWith(const char* message) {
  return testing::ThrowsMessage<ERegistryException>(testing::StrEq(message));
}

class Registry : public testing::Test {
 protected:
  void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, "QuillmarTest"); }

  TRegistry registry_;
};

TEST_F(Registry, FollowsRelativeAndAbsolutePaths) {
  ASSERT_TRUE(registry_.OpenKey("QuillmarTest", true));
  ASSERT_TRUE(registry_.OpenKey("B", true));
  EXPECT_FALSE(registry_.OpenKey("Missing", false));
  EXPECT_TRUE(registry_.KeyExists("\\QuillmarTest\\B"));
  EXPECT_FALSE(registry_.KeyExists("QuillmarTest"));
  registry_.SelectRootKey(HKEY_CURRENT_USER);
  EXPECT_EQ(registry_.current_path(), "QuillmarTest\\B");

  ASSERT_TRUE(registry_.OpenKey("\\Software", false));
  EXPECT_EQ(registry_.current_path(), "Software");
  registry_.SelectRootKey(HKEY_LOCAL_MACHINE);
  EXPECT_EQ(registry_.current_path(), "");
}

TEST_F(Registry, ReadsOnlyTheTypeAskedFor) {
  ASSERT_TRUE(registry_.OpenKey("\\QuillmarTest", true));
  const DWORD number = 7;
  RegSetKeyValueA(HKEY_CURRENT_USER, "QuillmarTest", "number", REG_DWORD, &number, sizeof number);
  registry_.WriteString("text", "abc");

  EXPECT_EQ(registry_.ReadString("text"), "abc");
  EXPECT_EQ(registry_.ReadInteger("number"), 7);
  EXPECT_EQ(registry_.ReadString("none"), "");
  EXPECT_FALSE(registry_.ValueExists("none"));
  EXPECT_THAT([&] { registry_.ReadInteger("none"); }, FailsWith("Failed to get data for 'none'"));
  EXPECT_THAT([&] { registry_.ReadInteger("text"); }, FailsWith("Invalid data type for 'text'"));
  EXPECT_THAT([&] { registry_.ReadString("number"); }, FailsWith("Invalid data type for 'number'"));
}

TEST_F(Registry, WritesOnlyToAKeyOpenedForIt) {
  const auto write = [&] { registry_.WriteString("a", "b"); };
  EXPECT_THAT(write, FailsWith("Failed to set data for 'a'"));
  ASSERT_TRUE(registry_.OpenKey("\\QuillmarTest", true, KEY_QUERY_VALUE));
  EXPECT_THAT(write, FailsWith("Failed to set data for 'a'"));
}

}  // namespace
}  // namespace win32
