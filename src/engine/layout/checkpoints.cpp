#include "engine/layout/checkpoints.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint64_t kMostCheckpoints = 256;
constexpr std::uint64_t kLeastSpacing = std::uint64_t{16} * 1024;
constexpr std::uint64_t kDigestChunk = std::uint64_t{256} * 1024;
constexpr std::uint64_t kDigestFactor = 0x9E3779B97F4A7C15;

// Each step is a bijection of the digest, and of the word for a given digest, so that a change of
// one word always shows.
constexpr std::uint64_t Mix(std::uint64_t digest, std::uint64_t word) {
  digest = (digest ^ word) * kDigestFactor;
  return digest ^ (digest >> 29);
}

// Reads eight bytes at a time, as the digest of a document is wanted before every late page.
std::uint64_t DigestOf(ByteReader& document, ByteRange range) {
  std::uint64_t digest = Mix(0, range.size);
  for (std::uint64_t offset = range.offset; offset < range.End(); offset += kDigestChunk) {
    const std::string bytes = document.Read({offset, std::min(kDigestChunk, range.End() - offset)});
    std::uint64_t word = 0;
    std::size_t start = 0;
    for (; start + sizeof word <= bytes.size(); start += sizeof word) {
      std::memcpy(&word, bytes.data() + start, sizeof word);
      digest = Mix(digest, word);
    }
    if (start == bytes.size()) continue;
    word = 0;
    std::memcpy(&word, bytes.data() + start, bytes.size() - start);
    digest = Mix(digest, word);
  }
  return digest;
}

}  // namespace

void Checkpoints::Use(const LayoutKey& key) {
  if (!stale_ && key == key_) return;
  key_ = key;
  stale_ = false;
  ForgetFrom(0);
}

const Checkpoints::Checkpoint* Checkpoints::Resume(int page, ByteReader& document) {
  compared_ = 0;
  const auto before = std::ranges::partition_point(
      checkpoints_, [page](const Checkpoint& kept) { return kept.state.RenderPage < page; });
  CompareUpTo(static_cast<std::size_t>(before - checkpoints_.begin()), document);
  return compared_ == 0 ? nullptr : &checkpoints_[compared_ - 1];
}

void Checkpoints::Keep(ByteReader& document, const tRenderState& state) {
  CompareUpTo(checkpoints_.size(), document);
  const std::uint64_t offset = document.Position();
  const std::uint64_t start = checkpoints_.empty() ? 0 : checkpoints_.back().offset;
  checkpoints_.push_back({offset, DigestOf(document, {start, offset - start}), state});
  compared_ = checkpoints_.size();
  next_offset_ = offset + Spacing();
}

void Checkpoints::CompareUpTo(std::size_t end, ByteReader& document) {
  for (; compared_ < end; ++compared_) {
    const Checkpoint& kept = checkpoints_[compared_];
    const std::uint64_t start = compared_ == 0 ? 0 : checkpoints_[compared_ - 1].offset;
    if (DigestOf(document, {start, kept.offset - start}) != kept.digest) {
      ForgetFrom(compared_);
      return;
    }
  }
}

void Checkpoints::ForgetFrom(std::size_t first) {
  checkpoints_.resize(first);
  next_offset_ = (checkpoints_.empty() ? 0 : checkpoints_.back().offset) + Spacing();
}

std::uint64_t Checkpoints::Spacing() const {
  return std::max(kLeastSpacing, key_.size / kMostCheckpoints);
}

}  // namespace engine
