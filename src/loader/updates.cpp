#include "loader/updates.h"

#include <algorithm>

#include "base/ascii.h"
#include "loader/listing.h"
#include "loader/read_url.h"

namespace loader {
namespace {

constexpr std::string_view kDescriptionEnding = ".info";

}  // namespace

std::optional<std::string> NewestVersion(std::string_view application, std::string_view page,
                                         std::string_view installed_version) {
  const Listing listing(page, application);
  const std::string prefix = base::ToLower(application) + '.';
  const Version installed = ParseVer(installed_version);

  std::optional<std::string> newest;
  for (const std::string& name : listing.names()) {
    if (!name.ends_with(kDescriptionEnding)) continue;
    const std::string stem = name.substr(0, name.size() - kDescriptionEnding.size());
    if (!stem.starts_with(prefix) || std::ranges::count(stem, '.') != 3) continue;
    if (!listing.Has(stem + ".appl")) continue;

    std::string text = stem.substr(stem.find('.') + 1);
    const Version version = ParseVer(text);
    if (version > installed && (!newest || version >= ParseVer(*newest))) newest = std::move(text);
  }
  return newest;
}

std::optional<Update> ParseUpdates(Services& services, std::string_view application,
                                   std::string_view page, const std::string& page_url,
                                   std::string_view installed_version) {
  const std::optional<std::string> version = NewestVersion(application, page, installed_version);
  if (!version) return std::nullopt;

  const std::string stem_url = base::ToLower(page_url + std::string(application) + '.' + *version);
  const WaitNotice notice(services.user, "Getting Update Description...");
  const std::optional<std::string> description = ReadServerText(services, stem_url + ".info");
  if (!description) return std::nullopt;
  return Update{stem_url + ".appl", *description, ParseVer(*version), *version};
}

}  // namespace loader
