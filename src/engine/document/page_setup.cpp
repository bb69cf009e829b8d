/*
 * Fills a PageSetup from tag text. ReadHeader sets its five fields together, so an attribute that
 * is missing gives 0, false or no value. ReadOlderTags is meant to be called line after line: it
 * touches just the fields whose tags it finds, so a later line overrides an earlier one.
 */
#include "engine/document/page_setup.h"

#include "base/ascii.h"
#include "engine/document/paper_names.h"
#include "engine/text/attributes.h"
#include "engine/text/numbers.h"
#include "engine/text/str_funcs.h"
#include "engine/word_table.h"

namespace engine {
namespace {

// Stored documents carry the misspelling.
constexpr Word<Orientation> kOrientations[] = {
    {"PORTRAIT", Orientation::kPortrait},
    {"LANDSCAPE", Orientation::kLandscape},
    {"LANSCAPE", Orientation::kLandscape},
};

// Each with the size that it sets when it has no value.
constexpr Word<int> kPitchTags[] = {{"{FONTSIZE10", 12}, {"{FONTSIZE12", 10}, {"{FONTSIZE17", 7}};

// The value of the first tag that begins with `start`, if the line has one.
std::optional<std::string_view> TagValue(std::string_view line, std::string_view start) {
  // Positions count from 1, and 0 means not found.
  const std::size_t position = StrAt(start, line);
  if (position == 0) return std::nullopt;
  return GetAttr(TagAt(line, position), "");
}

}  // namespace

void PageSetup::ReadHeader(std::string_view first_line) {
  if (!first_line.starts_with("{INIT")) return;
  const std::string_view header = TagAt(first_line, 1);
  version = ParseIntDef(GetAttr(header, "VER;VERSION"), 0);
  paper_size = ParsePaperSize(GetAttr(header, "PAPERSIZE;PAPER"));
  orientation = LookUp(kOrientations, GetAttr(header, "ORIENTATION"));
  paper_bin = ParsePaperTray(GetAttr(header, "PAPERTRAY;TRAY"));
  monochrome = GetAttr(header, "MONOCHROME;MONO").starts_with('Y');
}

void PageSetup::ReadOlderTags(std::string_view line) {
  // Portrait is tested last and wins if a line has both tags, whatever their order.
  if (base::Contains(line, "{LANDSCAPE}")) orientation = Orientation::kLandscape;
  if (base::Contains(line, "{PORTRAIT}")) orientation = Orientation::kPortrait;

  for (std::size_t i = 0; i < pitch_sizes.size(); ++i) {
    // kPitchTags must stay in the order of pitch_sizes, as one index serves both. "{FONTSIZE12}"
    // without a value puts 10 into pitch_sizes[1].
    if (const auto size = TagValue(line, kPitchTags[i].text)) {
      pitch_sizes[i] = ParseIntDef(*size, kPitchTags[i].value);
    }
  }

  if (base::Contains(line, "{MONO}") || base::Contains(line, "{MONOCHROME}")) monochrome = true;

  auto tray = TagValue(line, "{TRAY=");
  if (!tray) tray = TagValue(line, "{PAPERTRAY=");
  // An unknown name gives bin 0 here, which replaces a bin from an earlier line.
  if (tray) paper_bin = ParsePaperTray(*tray);
}

}  // namespace engine
