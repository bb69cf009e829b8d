#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
// They hold for the bytes that the passes read since the last Clear. A file can be written again
// within the resolution of its time stamp and at the same size, which the key does not tell, so
// loading a document clears them: its counting pass, which reads every byte anyway, lays them
// down afresh. A page drawn alone then reads only the stretch from the checkpoint before it.
class Checkpoints {
 public:
  struct Checkpoint {
    std::uint64_t offset;
    tRenderState state;
  };

  // Forgets everything unless it was recorded under the same key.
  void Use(const LayoutKey& key);
  void Clear() { stale_ = true; }

  // The last checkpoint before `page` begins, or null.
  const Checkpoint* Resume(int page) const;

  // Called before every line of a pass, at `offset`; keeps the state now and then.
  void Offer(std::uint64_t offset, const tRenderState& state) {
    if (offset >= next_offset_) Keep(offset, state);
  }

 private:
  void Keep(std::uint64_t offset, const tRenderState& state);
  void ForgetAll();
  std::uint64_t Spacing() const;

  LayoutKey key_;
  bool stale_ = true;
  std::vector<Checkpoint> checkpoints_;
  std::uint64_t next_offset_ = 0;
};

}  // namespace engine
