#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/document/byte_reader.h"
#include "engine/layout/page_geometry.h"
#include "engine/layout/render_options.h"
#include "engine/layout/render_state.h"

namespace engine {

// All that a layout depends on, apart from the document's bytes, the kind of target and the
// printer's faces.
struct LayoutKey {
  std::string path;
  std::uint64_t size = 0;
  std::int64_t modified = 0;
  RenderOptions options;
  PageGeometry page;
  bool box_chars_as_lines = false;

  bool operator==(const LayoutKey&) const = default;
};

// Places at which earlier passes stood, so that showing a late page need not lay out all those
// before it. There are a few hundred at most, spread evenly over a document of any size.
//
// A file can be written again within the resolution of its time stamp and at the same size, so each
// checkpoint also holds a digest of the bytes between it and the one before. A pass compares the
// bytes before a checkpoint with those digests before it resumes from it or adds one after it.
// Reading them costs far less than laying them out.
class Checkpoints {
 public:
  struct Checkpoint {
    std::uint64_t offset;
    std::uint64_t digest;  // Of the bytes since the checkpoint before, or the start.
    tRenderState state;
  };

  // Forgets everything unless it was recorded under the same key.
  void Use(const LayoutKey& key);
  void Clear() { stale_ = true; }

  // Begins a pass over `document`: the last checkpoint before `page` begins, or null. The first
  // whose bytes have changed since is forgotten, with all after it.
  const Checkpoint* Resume(int page, ByteReader& document);

  // Called before every line of the pass; keeps the state now and then.
  void Offer(ByteReader& document, const tRenderState& state) {
    if (document.Position() >= next_offset_) Keep(document, state);
  }

 private:
  void Keep(ByteReader& document, const tRenderState& state);
  // Compares the checkpoints before `end` that this pass has not compared yet, and forgets from
  // the first whose bytes differ.
  void CompareUpTo(std::size_t end, ByteReader& document);
  void ForgetFrom(std::size_t first);
  std::uint64_t Spacing() const;

  LayoutKey key_;
  bool stale_ = true;
  std::vector<Checkpoint> checkpoints_;
  std::uint64_t next_offset_ = 0;
  std::size_t compared_ = 0;  // How many of the first have been found to hold in this pass.
};

}  // namespace engine
