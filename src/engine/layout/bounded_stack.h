#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Settings that a tag changes and its closer restores. The first entry is never popped.
template <typename Entry, std::size_t kLimit>
class BoundedStack {
 public:
  Entry& Top() { return entries_.back(); }
  const Entry& Top() const { return entries_.back(); }

  // Repeats the top entry. A full stack stays as it is.
  void Push() {
    if (entries_.size() < kLimit) PushBeyondLimit();
  }

  // For a push whose pop is certain to come next.
  void PushBeyondLimit() { entries_.push_back(entries_.back()); }

  // Repeats the top entry. A full stack loses its bottom entry.
  void PushDroppingBottom() {
    if (entries_.size() == kLimit) entries_.erase(entries_.begin());
    Push();
  }

  // Returns whether there was anything to pop.
  bool Pop() {
    if (entries_.size() == 1) return false;
    entries_.pop_back();
    return true;
  }

 private:
  std::vector<Entry> entries_ = std::vector<Entry>(1);
};

}  // namespace engine
