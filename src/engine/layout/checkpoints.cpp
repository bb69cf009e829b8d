#include "engine/layout/checkpoints.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::uint64_t kMostCheckpoints = 256;
constexpr std::uint64_t kLeastSpacing = std::uint64_t{16} * 1024;
constexpr std::uint64_t kDigestChunk = std::uint64_t{64} * 1024;

// 64-bit FNV-1a. A byte at a time, so that the digest of a stretch does not depend on where the
// reading of it was broken off.
constexpr std::uint64_t kEmptyDigest = 0xCBF29CE484222325;
constexpr std::uint64_t kDigestPrime = 0x100000001B3;

std::uint64_t DigestOn(std::uint64_t digest, ByteReader& document, ByteRange range) {
  for (std::uint64_t offset = range.offset; offset < range.End(); offset += kDigestChunk) {
    const std::string bytes = document.Read({offset, std::min(kDigestChunk, range.End() - offset)});
    for (const char byte : bytes)
      digest = (digest ^ static_cast<unsigned char>(byte)) * kDigestPrime;
  }
  return digest;
}

}  // namespace

void Checkpoints::Use(const LayoutKey& key) {
  if (!stale_ && key == key_) return;
  key_ = key;
  stale_ = false;
  ForgetFrom(checkpoints_.begin());
}

const Checkpoints::Checkpoint* Checkpoints::Resume(int page, ByteReader& document) {
  digested_offset_ = 0;
  digest_ = kEmptyDigest;
  const Checkpoint* resumed = nullptr;
  for (auto kept = checkpoints_.begin();
       kept != checkpoints_.end() && kept->state.RenderPage < page; ++kept) {
    const std::uint64_t digest =
        DigestOn(digest_, document, {digested_offset_, kept->offset - digested_offset_});
    if (digest != kept->digest) {
      ForgetFrom(kept);
      break;
    }
    digested_offset_ = kept->offset;
    digest_ = digest;
    resumed = &*kept;
  }
  return resumed;
}

void Checkpoints::Keep(ByteReader& document, const tRenderState& state) {
  const std::uint64_t offset = document.Position();
  digest_ = DigestOn(digest_, document, {digested_offset_, offset - digested_offset_});
  digested_offset_ = offset;
  checkpoints_.push_back({offset, digest_, state});
  next_offset_ = offset + Spacing();
}

void Checkpoints::ForgetFrom(std::vector<Checkpoint>::iterator first) {
  checkpoints_.erase(first, checkpoints_.end());
  next_offset_ = (checkpoints_.empty() ? 0 : checkpoints_.back().offset) + Spacing();
}

std::uint64_t Checkpoints::Spacing() const {
  return std::max(kLeastSpacing, key_.size / kMostCheckpoints);
}

}  // namespace engine
