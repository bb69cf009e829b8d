#pragma once

#include <map>
#include <memory>
#include <vector>

#include "runtime/tables/data_environment.h"

namespace runtime {

// The program's data environments by number: the shared one, which is always there, and the
// private ones. One of them is current.
class DataEnvironments {
 public:
  static constexpr int kShared = 1;

  explicit DataEnvironments(const Settings& settings);

  DataEnvironment& Current() const { return *open_.at(current_); }
  int current_number() const { return current_; }
  std::vector<int> Numbers() const;  // Ascending.
  void SwitchTo(int number);         // Throws Error when there is no such environment.

 private:
  friend class PrivateDataEnvironment;

  const Settings& settings_;
  std::map<int, std::unique_ptr<DataEnvironment>> open_;
  int current_ = kShared;
};

// Work areas that disturb nobody else's, listed under the lowest free number for as long as this
// object lives. It must not outlive `all`.
class PrivateDataEnvironment {
 public:
  explicit PrivateDataEnvironment(DataEnvironments& all);
  ~PrivateDataEnvironment();
  PrivateDataEnvironment(const PrivateDataEnvironment&) = delete;
  PrivateDataEnvironment& operator=(const PrivateDataEnvironment&) = delete;

  int number() const { return number_; }
  DataEnvironment& tables() const { return *all_.open_.at(number_); }

 private:
  DataEnvironments& all_;
  int number_ = DataEnvironments::kShared;
};

}  // namespace runtime
