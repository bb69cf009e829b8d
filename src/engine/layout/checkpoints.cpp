/*
 * Keeps layout states in order of offset, at a spacing that grows with the document, and finds the
 * one to resume from.
 */
#include "engine/layout/checkpoints.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::uint64_t kMostCheckpoints = 256;
constexpr std::uint64_t kLeastSpacing = std::uint64_t{16} * 1024;

}  // namespace

void Checkpoints::Use(const LayoutKey& key) {
  if (!stale_ && key == key_) return;
  key_ = key;
  stale_ = false;
  ForgetAll();
}

const Checkpoints::Checkpoint* Checkpoints::Resume(int page) const {
  // The search relies on ascending pages. With entries on pages 1, 3 and 3, asking for page 3
  // gives that of page 1.
  const auto after = std::ranges::partition_point(
      checkpoints_, [page](const Checkpoint& kept) { return kept.state.RenderPage < page; });
  return after == checkpoints_.begin() ? nullptr : &*(after - 1);
}

void Checkpoints::Keep(std::uint64_t offset, const tRenderState& state) {
  checkpoints_.push_back({offset, state});
  next_offset_ = offset + Spacing();
}

void Checkpoints::ForgetAll() {
  checkpoints_.clear();
  // Makes the very next offer count.
  next_offset_ = 0;
}

std::uint64_t Checkpoints::Spacing() const {
  // The minimum holds up to 4 MiB; at 64 MiB the spacing is 256 KiB.
  return std::max(kLeastSpacing, key_.size / kMostCheckpoints);
}

}  // namespace engine
