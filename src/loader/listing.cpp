#include "loader/listing.h"

#include <algorithm>

#include "base/ascii.h"
#include "util/url_text.h"

namespace loader {
namespace {

constexpr std::string_view kAnchorStart = "<a href=\"";

// The targets of the anchors in `page`, in order.
std::vector<std::string_view> Links(std::string_view page) {
  std::vector<std::string_view> links;
  for (size_t at = page.find(kAnchorStart); at != std::string_view::npos;
       at = page.find(kAnchorStart, at)) {
    at += kAnchorStart.size();
    const size_t end = page.find('"', at);
    if (end == std::string_view::npos) break;
    if (page.substr(end).starts_with("\">")) links.push_back(page.substr(at, end - at));
  }
  return links;
}

bool IsPlainFileName(std::string_view link) {
  return link.find_first_of("/\\:?#*<>|") == std::string_view::npos &&
         std::ranges::none_of(link, [](unsigned char c) { return c < ' '; }) &&
         util::URLunencode(link).find_first_of("/\\") == std::string::npos;
}

}  // namespace

Listing::Listing(std::string_view page, std::string_view application) {
  const std::string folder = "/update/" + base::ToLower(application) + '/';
  const std::string text = base::ToLower(page);
  std::vector<std::string_view> links = Links(text);
  std::ranges::reverse(links);
  for (std::string_view link : links) {
    if (link.starts_with(folder)) link.remove_prefix(folder.size());
    if (IsPlainFileName(link) && known_.emplace(link).second) names_.emplace_back(link);
  }
  std::ranges::reverse(names_);
}

}  // namespace loader
