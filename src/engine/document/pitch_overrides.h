#pragma once

#include <array>
#include <optional>

#include "engine/document/page_setup.h"
#include "engine/layout/render_options.h"

namespace engine {

// Lays a document's pitch sizes over the user's, and takes them away again for the next document.
class PitchOverrides {
 public:
  void Apply(const PageSetup& setup, RenderOptions& options) {
    const std::array sizes = {&options.Cpi10Size, &options.Cpi12Size, &options.Cpi17Size};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      // A size that is no longer the previous document's has been chosen by the user since.
      if (*sizes[i] != document_sizes_[i]) user_sizes_[i] = *sizes[i];
      *sizes[i] = setup.pitch_sizes[i].value_or(user_sizes_[i]);
    }
    document_sizes_ = setup.pitch_sizes;
  }

 private:
  std::array<int, 3> user_sizes_ = {};
  std::array<std::optional<int>, 3> document_sizes_;
};

}  // namespace engine
