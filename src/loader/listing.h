// An application's update page: the HTML listing of a folder on the update server.

#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace loader {

// The files that a listing links to, in lower case. A link counts when it names a file directly
// (<a href="name">) or in the application's folder on the server (<a href="/update/app/name">).
// Links that lead anywhere else are left out, so a name can be put after a folder or a URL safely.
class Listing {
 public:
  Listing(std::string_view page, std::string_view application);

  // Each name once, as it is written in its link, in the order of their last mention.
  const std::vector<std::string>& names() const { return names_; }

  bool Has(const std::string& name) const { return known_.contains(name); }

 private:
  std::vector<std::string> names_;
  std::set<std::string> known_;
};

}  // namespace loader
