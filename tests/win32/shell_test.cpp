#include "win32/shell.h"

#include <gtest/gtest.h>
#include <shellapi.h>

#include "win32/text.h"

namespace win32 {
namespace {

TEST(QuoteArgument, WindowsReadsTheSameArgumentBack) {
  for (const char* argument : {"", "a b", R"(C:\a b\)", R"(x" /DELETE ")", R"(\\"\)"}) {
    int count = 0;
    LPWSTR* const words = CommandLineToArgvW(Widen("p " + QuoteArgument(argument)).c_str(), &count);
    ASSERT_EQ(count, 2) << argument;
    EXPECT_EQ(Narrow(words[1]), argument);
    LocalFree(words);
  }
}

}  // namespace
}  // namespace win32
