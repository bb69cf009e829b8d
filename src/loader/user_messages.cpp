#include "loader/user_messages.h"

#include <algorithm>
#include <array>
#include <span>

#include "loader/listing.h"
#include "loader/read_url.h"
#include "loader/version.h"
#include "util/url_text.h"

namespace loader {
namespace {

constexpr size_t kMaskLength = 1 + kVersionTextLength;
constexpr std::string_view kTextEnding = ".msg.info";
constexpr std::string_view kPageEnding = ".msg.html";
constexpr char kUpTo = '(';
constexpr char kFrom = ')';

// Major, minor or build: as the mask has it, after its mark, and as installed.
struct Component {
  char mark;
  std::string_view pattern;
  std::string_view installed;
};

bool Fits(std::string_view text, std::string_view pattern) {
  if (pattern.empty()) return text.empty();
  if (pattern.front() == '%') {
    return Fits(text, pattern.substr(1)) || (!text.empty() && Fits(text.substr(1), pattern));
  }
  return !text.empty() && (pattern.front() == '_' || pattern.front() == text.front()) &&
         Fits(text.substr(1), pattern.substr(1));
}

bool Matches(const Component& component) { return Fits(component.installed, component.pattern); }

// Whether the installed version is the mask's, or lies on the side of it that `bracket` takes in.
bool IsWithinBound(std::span<const Component> components, char bracket) {
  for (const Component& component : components) {
    const int bound = LeadingNumber(component.pattern);
    const int installed = LeadingNumber(component.installed);
    if (bracket == kUpTo ? installed < bound : installed > bound) return true;
    if (!Matches(component)) return false;
  }
  return true;
}

// Some servers escape the brackets and percent signs of a mask in their links and some do not. A
// name that is no longer than its mask requires cannot hold an escape.
std::string MaskOf(const std::string& name, size_t application_length) {
  const bool literal = name.size() <= application_length + kMaskLength;
  const std::string file = literal ? name : util::URLunencode(name);
  return file.substr(std::min(application_length, file.size()), kMaskLength);
}

}  // namespace

bool MaskApplies(std::string_view mask, std::string_view installed_version) {
  if (mask.size() != kMaskLength) return false;
  const std::string formatted = FormatVersion(installed_version);
  const std::string_view version = formatted;
  const std::array<Component, 3> components = {{
      {mask[0], mask.substr(1, 2), version.substr(0, 2)},
      {mask[3], mask.substr(4, 2), version.substr(3, 2)},
      {mask[6], mask.substr(7, 3), version.substr(6, 3)},
  }};

  for (const char bracket : {kUpTo, kFrom}) {
    const auto* bounded = std::ranges::find(components, bracket, &Component::mark);
    if (bounded == components.end()) continue;
    return std::all_of(components.begin(), bounded, Matches) &&
           IsWithinBound({bounded, components.end()}, bracket);
  }
  return std::ranges::all_of(components, [](const Component& c) { return c.mark == '.'; }) &&
         Fits(version, mask.substr(1));
}

std::vector<std::string> MessageNames(std::string_view application, std::string_view page,
                                      std::string_view installed_version) {
  const Listing listing(page, application);
  std::vector<std::string> messages;
  for (const std::string& file : listing.names()) {
    if (!file.ends_with(kTextEnding)) continue;
    const std::string name = file.substr(0, file.size() - kTextEnding.size());
    if (listing.Has(name + std::string(kPageEnding)) &&
        MaskApplies(MaskOf(name, application.size()), installed_version)) {
      messages.push_back(name);
    }
  }
  return messages;
}

std::vector<UserMessage> ParseMessages(Services& services, std::string_view application,
                                       std::string_view page, const std::string& page_url,
                                       std::string_view installed_version) {
  std::vector<UserMessage> messages;
  for (const std::string& name : MessageNames(application, page, installed_version)) {
    const std::string url = page_url + name;
    if (const auto text = ReadServerText(services, url + std::string(kTextEnding))) {
      messages.push_back({url + std::string(kPageEnding), *text});
    }
  }
  return messages;
}

}  // namespace loader
