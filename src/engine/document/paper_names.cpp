/*
 * Turns paper and tray names into the operating system's codes. Both functions look for an exact
 * match among the names first and then fall back on ParseCode, so the text must come trimmed and
 * in upper case.
 */
#include "engine/document/paper_names.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "engine/text/numbers.h"
#include "engine/word_table.h"

namespace engine {
namespace {

// In the order of their codes, from 1.
// clang-format off
constexpr std::array<std::string_view, 68> kPaperNames = {
    "LETTER", "LETTERSMALL", "TABLOID", "LEDGER", "LEGAL", "STATEMENT", "EXECUTIVE", "A3", "A4",
    "A4SMALL", "A5", "B4", "B5", "FOLIO", "QUARTO", "10X14", "11X17", "NOTE", "ENV_9", "ENV_10",
    "ENV_11", "ENV_12", "ENV_14", "CSHEET", "DSHEET", "ESHEET", "ENV_DL", "ENV_C5", "ENV_C3",
    "ENV_C4", "ENV_C6", "ENV_C65", "ENV_B4", "ENV_B5", "ENV_B6", "ENV_ITALY", "ENV_MONARCH",
    "ENV_PERSONAL", "FANFOLD_US", "FANFOLD_STD_GERMAN", "FANFOLD_LGL_GERMAN", "ISO_B4",
    "JAPANESE_POSTCARD", "9X11", "10X11", "15X11", "ENV_INVITE", "RESERVED_48", "RESERVED_49",
    "LETTER_EXTRA", "LEGAL_EXTRA", "TABLOID_EXTRA", "A4_EXTRA", "LETTER_TRANSVERSE",
    "A4_TRANSVERSE", "LETTER_EXTRA_TRANSVERSE", "A_PLUS", "B_PLUS", "LETTER_PLUS", "A4_PLUS",
    "A5_TRANSVERSE", "B5_TRANSVERSE", "A3_EXTRA", "A5_EXTRA", "B5_EXTRA", "A2", "A3_TRANSVERSE",
    "A3_EXTRA_TRANSVERSE",
};
// clang-format on

constexpr Word<int> kTrays[] = {
    {"UPPER", 1},        {"DEFAULT", 1},         {"LOWER", 2},     {"MIDDLE", 3},    {"MANUAL", 4},
    {"ENVELOPE", 5},     {"ENVELOPE MANUAL", 6}, {"AUTOMATIC", 7}, {"AUTO", 7},      {"TRACTOR", 8},
    {"SMALL-FORMAT", 9}, {"LARGE-FORMAT", 10},   {"LARGE", 11},    {"CASSETTE", 14},
};

// The printer's settings hold these codes in 16 bits.
int ParseCode(std::string_view text) {
  const int code = ParseIntDef(text, 0);
  // A larger number counts as no code: "40000" gives 0.
  return code <= std::numeric_limits<std::int16_t>::max() ? code : 0;
}

}  // namespace

int ParsePaperSize(std::string_view text) {
  // Names must be tried before numbers because some begin with digits: "10X14" is code 16, but
  // would be read as the number 10.
  const auto* name = std::ranges::find(kPaperNames, text);
  if (name == kPaperNames.end()) return ParseCode(text);
  // The place in the table is the code less 1, so "A4" at index 8 gives 9. The two reserved
  // entries hold places 48 and 49; without them "LETTER_EXTRA" would no longer give 50.
  return static_cast<int>(name - kPaperNames.begin()) + 1;
}

// "LOWER" gives 2 by name, "14" gives 14 as a number, and a word that is neither gives 0.
int ParsePaperTray(std::string_view text) { return LookUp(kTrays, text).value_or(ParseCode(text)); }

}  // namespace engine
