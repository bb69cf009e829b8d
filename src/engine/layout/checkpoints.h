#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/layout/page_geometry.h"
#include "engine/layout/render_options.h"
#include "engine/layout/render_state.h"

namespace engine {

// All that a layout depends on, apart from the kind of target and the printer's faces.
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
class Checkpoints {
 public:
  struct Checkpoint {
    std::uint64_t offset;
    tRenderState state;
  };

  // Forgets everything unless it was recorded under the same key.
  void Use(const LayoutKey& key);
  void Clear() { stale_ = true; }

  // Called before every line; keeps the state now and then.
  void Offer(std::uint64_t offset, const tRenderState& state) {
    if (offset >= next_offset_) Keep(offset, state);
  }

  // The last checkpoint before `page` begins, or null.
  const Checkpoint* Before(int page) const;

 private:
  void Keep(std::uint64_t offset, const tRenderState& state);
  std::uint64_t Spacing() const;

  LayoutKey key_;
  bool stale_ = true;
  std::vector<Checkpoint> checkpoints_;
  std::uint64_t next_offset_ = 0;
};

}  // namespace engine
