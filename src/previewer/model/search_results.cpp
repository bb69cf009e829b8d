/*
 * Answers from a finished search which page comes next and what the status bar says; both rely on
 * the order of FindPages.
 */
#include "previewer/model/search_results.h"

#include <algorithm>

namespace previewer {

std::optional<int> SearchResults::PageAfter(int page) const {
  // The binary search needs ascending pages. With 3 and 7 found, page 3 leads to 7, and page 7 to
  // nothing.
  const auto next = std::upper_bound(FindPages.begin(), FindPages.end(), page);
  if (next == FindPages.end()) return std::nullopt;
  return *next;
}

std::string SearchResults::Summary() const {
  if (FindPages.empty()) return "Not Found!";
  std::string text = std::to_string(hits) + (hits > 1 ? " Occurances Found" : " Occurance Found");
  // With one page there is no next page to offer, so the list and the hint are left out.
  if (FindPages.size() == 1) return text;

  const char* separator = " on Pages ";
  for (const int page : FindPages) {
    text += separator + std::to_string(page);
    separator = ",";
  }
  return text + "    (Press \"N\" for next page with an occurance on it)";
}

}  // namespace previewer
