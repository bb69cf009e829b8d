/*
 * Rewrites a line by building a second MarkupLine from its pieces and moving it over the first.
 * Runs are split or changed, while the document's tags are copied with their sources; the tags put
 * in here have no size. What ConvertBoxChars has turned into fields is no longer in a run, so a
 * later MarkSearchHits does not search it.
 */
#include "engine/document/line_rewriting.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/ascii.h"
#include "engine/text/box_chars.h"
#include "engine/text/mark_matches.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 2> kBandTags = {
    R"({HIGHLIGHTLINE COLOR=YELLOW STYLE="SOLID"})", R"({HIGHLIGHTLINE COLOR=LIME STYLE="//"})"};
constexpr std::string_view kBeforeHit = R"({FONT COLOR=BLACK BGCOLOR=CYAN BGSTYLE="SOLID"})";
constexpr std::string_view kAfterHit = "{/FONT}";

// Stands before and after each hit. No run can hold it.
constexpr char kFence = '\n';

std::string FenceHits(std::string_view run, std::string_view search, bool match_case) {
  const std::string_view fence(&kFence, 1);
  std::string fenced(run);
  MarkMatches(fenced, search, match_case, "", "", fence, fence);
  return fenced;
}

bool HasHit(const std::string& fenced) { return fenced.find(kFence) != std::string::npos; }

// Texts at odd places are hits. With | for the fence, "a|fox|b" splits into a, fox and b, and fox
// gets the tags. This needs Split to keep empty texts, so that fox is still the second one in
// "|fox|".
void AddFenced(MarkupLine& line, std::string_view fenced) {
  bool is_hit = false;
  for (const std::string_view text : base::Split(fenced, kFence)) {
    if (is_hit) line.AddTag(kBeforeHit, {.hit_mark = HitMark::kBefore});
    line.AddText(text);
    if (is_hit) line.AddTag(kAfterHit, {.hit_mark = HitMark::kAfter});
    is_hit = !is_hit;
  }
}

// One past the last piece that is on the same page as piece `first`.
std::size_t EndOfPage(const MarkupLine& line, std::size_t first) {
  while (first + 1 < line.size() && line[first].tag != kPageTag) ++first;
  // A page tag belongs to the page it ends: with {PAGE} after piece 1 of pieces 0 to 3, this gives
  // 2 for the first page and 4 for the second.
  return first + 1;
}

std::string_view FieldOf(char box_char) {
  // Built on the first call and kept from then on, so the returned views stay valid.
  static const auto kFields = [] {
    std::array<std::string, 256> fields;
    for (std::size_t code = 0; code < fields.size(); ++code) {
      fields[code] = BoxCharsToLineFields(std::string(1, static_cast<char>(code)));
    }
    return fields;
  }();
  // A char may be negative and must be made unsigned before it can be an index.
  return kFields[static_cast<unsigned char>(box_char)];
}

}  // namespace

void MarkSearchHits(MarkupLine& line, std::string_view search, bool match_case) {
  std::vector<std::string> runs;
  runs.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    runs.push_back(FenceHits(line[i].run, search, match_case));
  }
  if (std::ranges::none_of(runs, HasHit)) return;

  MarkupLine marked;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t end = EndOfPage(line, i);
    if (std::ranges::any_of(std::span(runs).subspan(i, end - i), HasHit)) {
      // The band goes ahead of the page's first run, so a page of the same line without a hit gets
      // none.
      for (const std::string_view tag : kBandTags) marked.AddTag(tag);
    }
    for (; i < end; ++i) {
      AddFenced(marked, runs[i]);
      marked.AddTag(line[i].tag, line[i].source);
    }
  }
  line = std::move(marked);
}

void ConvertBoxChars(MarkupLine& line) {
  if (!HasBoxDrawingChars(line.text())) return;

  MarkupLine converted;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const Piece piece = line[i];
    for (const char& c : piece.run) {
      if (IsBoxDrawingChar(c)) {
        converted.AddTag(FieldOf(c));
      } else {
        converted.AddText({&c, 1});
      }
    }
    converted.AddTag(piece.tag, piece.source);
  }
  line = std::move(converted);
}

}  // namespace engine
