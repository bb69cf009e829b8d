#pragma once

#include "engine/renderer.h"

namespace previewer {

// Readies the renderer's document for a text editor: a large one has every form feed outside its
// inline pictures rewritten as a page tag, at most once in a run. The file is replaced in one step
// or, when base::FileError is thrown, not at all.
void ConvertFormFeeds(engine::tRenderer& renderer);

}  // namespace previewer
