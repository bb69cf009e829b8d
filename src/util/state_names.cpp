#include "util/state_names.h"

#include <algorithm>
#include <array>

#include "base/ascii.h"

namespace util {
namespace {

struct State {
  std::string_view code;
  std::string_view name;
};

constexpr auto kStates = std::to_array<State>({
    {"AL", "Alabama"},
    {"AK", "Alaska"},
    {"AS", "American Samoa"},
    {"AZ", "Arizona"},
    {"AR", "Arkansas"},
    {"CA", "California"},
    {"CO", "Colorado"},
    {"CT", "Connecticut"},
    {"DE", "Delaware"},
    {"DC", "District of Columbia"},
    {"FM", "Micronesia"},
    {"FL", "Florida"},
    {"GA", "Georgia"},
    {"GU", "Guam"},
    {"HI", "Hawaii"},
    {"ID", "Idaho"},
    {"IL", "Illinois"},
    {"IN", "Indiana"},
    {"IA", "Iowa"},
    {"KS", "Kansas"},
    {"KY", "Kentucky"},
    {"LA", "Louisiana"},
    {"ME", "Maine"},
    {"MH", "Marshall Islands"},
    {"MD", "Maryland"},
    {"MA", "Massachusetts"},
    {"MI", "Michigan"},
    {"MN", "Minnesota"},
    {"MS", "Mississippi"},
    {"MO", "Missouri"},
    {"MT", "Montana"},
    {"NE", "Nebraska"},
    {"NV", "Nevada"},
    {"NH", "New Hampshire"},
    {"NJ", "New Jersey"},
    {"NM", "New Mexico"},
    {"NY", "New York"},
    {"NC", "North Carolina"},
    {"ND", "North Dakota"},
    {"MP", "N. Mariana Islands"},
    {"OH", "Ohio"},
    {"OK", "Oklahoma"},
    {"OR", "Oregon"},
    {"PW", "Palau"},
    {"PA", "Pennsylvania"},
    {"PR", "Puerto Rico"},
    {"RI", "Rhode Island"},
    {"SC", "South Carolina"},
    {"SD", "South Dakota"},
    {"TN", "Tennessee"},
    {"TX", "Texas"},
    {"UT", "Utah"},
    {"VT", "Vermont"},
    {"VA", "Virginia"},
    {"VI", "Virgin Islands"},
    {"WA", "Washington"},
    {"WV", "West Virginia"},
    {"WI", "Wisconsin"},
    {"WY", "Wyoming"},
    {"ON", "Ontario"},
    {"PE", "Prince Edward Is."},
    {"QU", "Quebec"},
    {"NB", "New Brunswick"},
    {"MB", "Manitoba"},
    {"BC", "British Columbia"},
    {"AB", "Alberta"},
    {"NF", "Newfoundland"},
    {"NT", "NW Territories"},
    {"NS", "Nova Scotia"},
    {"PQ", "Quebec"},
    {"SK", "Saskatchewan"},
    {"YT", "Yukon Territory"},
});

}  // namespace

std::string FullState(std::string_view code) {
  const std::string text = base::ToUpper(base::Trim(code));
  const std::string letters(text.begin(), std::ranges::find_if_not(text, base::IsLetter));
  const auto* state = std::ranges::find(kStates, letters, &State::code);
  return std::string(state == kStates.end() ? code : state->name);
}

}  // namespace util
