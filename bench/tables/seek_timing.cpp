// seek_timing FOLDER RECORDS: makes a table of RECORDS records with a tag on its key in FOLDER, and
// prints the mean seconds that a seek of a key takes, the best of a few rounds, and the seconds
// that making the table took. The keys are sought in a scattered order, so that each seek starts
// from the root again.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "base/path.h"
#include "runtime/runtime.h"
#include "runtime/statements/statement.h"
#include "runtime/tables/data_environments.h"
#include "runtime/tables/work_area.h"
#include "support/scripted_screen.h"

namespace {

constexpr long kSeeks = 20'000;
constexpr int kRounds = 5;
constexpr long kScatter = 7'919;  // A prime, so that stepping by it meets every record.

using Clock = std::chrono::steady_clock;

std::string KeyOf(long number) {
  std::string digits = std::to_string(number);
  return "K" + std::string(9 - digits.size(), '0') + digits;
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const long records = std::stol(argv[2]);
  support::ScriptedScreen screen;
  runtime::Runtime runtime(screen);

  const auto making = Clock::now();
  const std::string path = base::JoinPath(argv[1], "seek" + std::to_string(records) + ".dbf");
  runtime::Execute(runtime, "CREATE TABLE '" + path + "' (key C(10), amount N(8, 2))");
  runtime::WorkArea& area = runtime.tables().Current().Current();
  for (long number = 0; number < records; ++number) {
    area.Append({{"KEY", runtime::Value(KeyOf(number))}});
  }
  area.CreateTag({.name = "KEY", .key = "KEY"});
  area.SetOrder(1);
  const double made = SecondsSince(making);

  double best = 1e9;
  for (int round = 0; round < kRounds; ++round) {
    const auto seeking = Clock::now();
    for (long seek = 0; seek < kSeeks; ++seek) {
      if (!area.Seek(runtime::Value(KeyOf((seek + round) * kScatter % records)))) return 1;
    }
    best = std::min(best, SecondsSince(seeking));
  }
  std::printf("%.9f %.1f\n", best / kSeeks, made);
  return 0;
}
