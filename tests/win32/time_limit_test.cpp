#include "win32/time_limit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>

#include "win32/handles.h"

namespace win32 {
namespace {

using std::chrono::milliseconds;
constexpr milliseconds kPlenty{60'000};

TEST(RunWithin, GivesBackWhatTheWorkThrew) {
  EXPECT_TRUE(RunWithin([] {}, kPlenty));
  EXPECT_THROW(RunWithin([] { throw std::runtime_error("no"); }, kPlenty), std::runtime_error);
}

TEST(RunWithin, LeavesWorkThatTakesTooLongToGoOnAlone) {
  const UniqueHandle go_on(CreateEventA(nullptr, TRUE, FALSE, nullptr));
  const UniqueHandle ended(CreateEventA(nullptr, TRUE, FALSE, nullptr));
  auto owned = std::make_shared<int>(0);
  EXPECT_FALSE(RunWithin(
      [&, owned] {
        WaitForSingleObject(go_on.get(), INFINITE);
        *owned = 1;
        SetEvent(ended.get());
      },
      milliseconds(0)));
  SetEvent(go_on.get());
  WaitForSingleObject(ended.get(), INFINITE);
  EXPECT_EQ(*owned, 1);
}

// Each thread starts as the one before is ending, as with one request after another. A start that
// lost its work would show as a false.
TEST(RunWithin, RunsEveryWorkOfALongRow) {
  std::atomic<int> runs = 0;
  constexpr int kRow = 1000;
  for (int i = 0; i < kRow; ++i) ASSERT_TRUE(RunWithin([&] { ++runs; }, kPlenty)) << i;
  EXPECT_EQ(runs, kRow);
}

}  // namespace
}  // namespace win32
