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
// checkpoint also holds a digest of the bytes before it. Resuming reads those bytes again, which
// costs far less than laying them out.
class Checkpoints {
 public:
  struct Checkpoint {
    std::uint64_t offset;
    std::uint64_t digest;  // Of the bytes before `offset`, from which `state` was laid out.
    tRenderState state;
  };

  // Forgets everything unless it was recorded under the same key.
  void Use(const LayoutKey& key);
  void Clear() { stale_ = true; }

  // Begins a pass over `document`: the last checkpoint before `page` begins, or null. One whose
  // bytes have changed since is forgotten, with all after it.
  const Checkpoint* Resume(int page, ByteReader& document);

  // Called before every line of the pass; keeps the state now and then.
  void Offer(ByteReader& document, const tRenderState& state) {
    if (document.Position() >= next_offset_) Keep(document, state);
  }

 private:
  void Keep(ByteReader& document, const tRenderState& state);
  void ForgetFrom(std::vector<Checkpoint>::iterator first);
  std::uint64_t Spacing() const;

  LayoutKey key_;
  bool stale_ = true;
  std::vector<Checkpoint> checkpoints_;
  std::uint64_t next_offset_ = 0;

  // How far the pass's bytes are digested, and their digest.
  std::uint64_t digested_offset_ = 0;
  std::uint64_t digest_ = 0;
};

}  // namespace engine
