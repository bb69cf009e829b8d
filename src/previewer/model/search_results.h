#pragma once

#include <optional>
#include <string>
#include <vector>

namespace previewer {

// What a search of the whole document found.
struct SearchResults {
  int hits = 0;
  std::vector<int> FindPages;  // ascending, each once

  // The first page after `page` that has a hit. The search does not wrap around.
  std::optional<int> PageAfter(int page) const;

  // The text of the status bar.
  std::string Summary() const;
};

}  // namespace previewer
