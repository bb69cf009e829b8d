/*
 * Keeps the numbered data environments in an ordered map; a private one claims a free number when
 * built and gives it up when destroyed.
 */
#include "runtime/tables/data_environments.h"

#include "runtime/error.h"

namespace runtime {

DataEnvironments::DataEnvironments(const Settings& settings) : settings_(settings) {
  open_[kShared] = std::make_unique<DataEnvironment>(settings);
}

std::vector<int> DataEnvironments::Numbers() const {
  std::vector<int> numbers;
  numbers.reserve(open_.size());
  for (const auto& entry : open_) numbers.push_back(entry.first);
  return numbers;
}

void DataEnvironments::SwitchTo(int number) {
  if (!open_.contains(number)) {
    throw Error(ErrorCode::kInvalidArgument,
                "There is no data environment " + std::to_string(number) + ".");
  }
  current_ = number;
}

// The shared one holds 1, so the search settles on 2 or more: with 1, 2 and 4 open it takes 3.
PrivateDataEnvironment::PrivateDataEnvironment(DataEnvironments& all) : all_(all) {
  while (all.open_.contains(number_)) ++number_;
  all.open_[number_] = std::make_unique<DataEnvironment>(all.settings_);
}

PrivateDataEnvironment::~PrivateDataEnvironment() {
  // `Current()` throws for a number that is not in the map, so the shared one is made current
  // before the erase.
  if (all_.current_ == number_) all_.current_ = DataEnvironments::kShared;
  all_.open_.erase(number_);
}

}  // namespace runtime
