#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/runtime.h"
#include "runtime/tables/data_environment.h"

namespace util {

// One use of "NextID.DBW", the table in which all users count the IDs of one field of one table.
// Its end unlocks the table, and closes it unless the application had it open already.
class CounterTable {
 public:
  CounterTable(runtime::Runtime& runtime, std::string_view alias, std::string_view field);
  ~CounterTable();
  CounterTable(const CounterTable&) = delete;
  CounterTable& operator=(const CounterTable&) = delete;

  // Opens the table, making it anew when it is missing or unfit, and locks it whole. False when
  // others are in the way for longer than the settings allow. All the rest needs the lock.
  bool TryLock();

  // An ID that the application has listed as free, which is struck off the list.
  std::optional<double> TakeHole();

  std::optional<double> LastId();
  void SetLastId(double id);

 private:
  bool TryOpen();
  bool SeekRow(std::string_view type);
  runtime::WorkArea& area() const;

  runtime::Settings& settings_;
  runtime::DataEnvironment& tables_;
  std::string alias_;
  std::string field_;
  bool opened_here_ = false;
  bool locked_here_ = false;
  std::optional<int> earlier_order_;
};

}  // namespace util
