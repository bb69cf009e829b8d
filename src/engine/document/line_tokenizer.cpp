/*
 * Turns bytes into pieces by reading a run and then the tag after it, until the line ends or its
 * text fills a portion. ReadText stops where a tag may begin, CanOpenTag decides whether one can,
 * ReadTag collects its text and source, and EndLine takes the ending. rest_is_text_ outlives a
 * Read that returns false, so that the next portion goes on in the same line; EndLine clears it.
 */
#include "engine/document/line_tokenizer.h"

#include <algorithm>
#include <limits>

#include "base/ascii.h"
#include "engine/text/attributes.h"
#include "engine/text/box_chars.h"
#include "engine/text/byte_search.h"
#include "engine/text/str_funcs.h"

namespace engine {
namespace {

// After a run of this length, a "{" opens no tag.
constexpr std::size_t kTagFreeRun = 999;

constexpr std::size_t kPortionSize = std::size_t{32} * 1024;

// An unclosed "{" can swallow any amount of text; no attribute is looked for beyond this much.
constexpr std::size_t kLongestTag = std::size_t{32} * 1024;

constexpr std::string_view kDataMarker = "DATA=";

}  // namespace

bool LineTokenizer::Read(MarkupLine& line) {
  line.Clear();
  tag_cut_short_ = false;
  while (line.text().size() < kPortionSize) {
    // The start of the run will do for an inserted tag. The offset moves on to the run's end only
    // if CanOpenTag accepts the run, since after a longer one the tag would be read as text.
    if (!rest_is_text_) insertion_offset_ = reader_.Position();
    ReadText(line);
    rest_is_text_ = rest_is_text_ || !CanOpenTag(line.LastRun());
    if (!rest_is_text_) insertion_offset_ = reader_.Position();

    if (reader_.AtEnd() || IsLineEnd(reader_.Ahead().front())) {
      EndLine(line, /*form_feed_breaks_page=*/true);
      return true;
    }
    if (rest_is_text_) continue;
    const TagEnd end = ReadTag(line);
    if (end == TagEnd::kClosed) continue;

    tag_cut_short_ = true;
    EndLine(line, /*form_feed_breaks_page=*/end != TagEnd::kAtFormFeed);
    return true;
  }
  return false;
}

// Stops at the end of the line, at a "{" that may open a tag, or when the run fills a portion.
void LineTokenizer::ReadText(MarkupLine& line) {
  // A line feed ends a run anyway, so this choice adds no stop and "{" is read as text.
  const char opener = rest_is_text_ ? '\n' : '{';
  const auto ends_run = [opener](char c) { return IsLineEnd(c) || c == opener; };
  for (std::size_t room = kPortionSize; room > 0;) {
    const std::string_view ahead = reader_.Ahead().substr(0, room);
    const std::size_t length = LengthBefore(ahead, ends_run);
    line.AddText(ahead.substr(0, length));
    reader_.Skip(length);
    if (length < ahead.size() || ahead.empty()) return;
    room -= length;
  }
}

bool LineTokenizer::CanOpenTag(std::string_view run) const {
  if (run.size() < kTagFreeRun) return true;
  // A box-drawing character will become a tag, so the count starts again after it: a run of 1200
  // characters with one 300 from its end can still open a tag. A run that fills a portion never
  // can.
  return run.size() < kPortionSize && box_chars_are_tags_ &&
         HasBoxDrawingChars(StrRight(run, kTagFreeRun));
}

LineTokenizer::TagEnd LineTokenizer::ReadTag(MarkupLine& line) {
  TagSource source = {.bytes = {.offset = reader_.Position()}};
  const TagEnd end = ReadTagText(source);
  source.bytes.size = reader_.Position() - source.bytes.offset;
  line.AddTag(tag_, source);
  return end;
}

LineTokenizer::TagEnd LineTokenizer::ReadTagText(TagSource& source) {
  tag_.clear();
  bool on_first_line = true;
  bool may_have_data = true;
  while (!reader_.AtEnd()) {
    const char c = reader_.Ahead().front();
    if (IsLineEnd(c)) {
      const std::uint64_t ending_offset = reader_.Position();
      if (ReadLineEnding(reader_).form_feed) {
        // Goes back to the first byte of the ending so that EndLine can still report it. "{A"
        // before a form feed becomes "{A{PAGE}", and Read then has EndLine add no page tag of its
        // own.
        reader_.Seek(ending_offset);
        tag_ += kPageTag;
        return TagEnd::kAtFormFeed;
      }
      // The ending leaves no trace in the tag's text: "{FO", a line feed and "NT}" give "{FONT}".
      on_first_line = false;
      continue;
    }

    reader_.Skip(1);
    if (box_chars_are_tags_ && on_first_line && IsBoxDrawingChar(c)) {
      tag_ += BoxCharsToLineFields({&c, 1});
      return TagEnd::kClosed;
    }
    // Past the limit, characters are read but dropped, except the brace, so that a closed tag
    // still ends in one.
    if (tag_.size() < kLongestTag || c == '}') tag_ += base::ToUpper(c);
    if (c == '}') return TagEnd::kClosed;
    if (c == '=' && may_have_data && tag_.ends_with(kDataMarker)) {
      // The test sees the tag's text up to here, so DATALEN counts only if it stands before DATA=.
      // If the first DATA= fails, later ones are not tried.
      if (AtInlineData()) return DelImageData(source);
      may_have_data = false;
    }
  }
  return TagEnd::kCutShort;
}

bool LineTokenizer::AtInlineData() const {
  return (tag_.starts_with("{IMG") || tag_.starts_with("{IMAGE")) && FindAttr(tag_, "DATALEN") > 0;
}

LineTokenizer::TagEnd LineTokenizer::DelImageData(TagSource& source) {
  // "{IMG DATALEN=5 DATA=" becomes "{IMG DATALEN=5 }", a whole tag from which the length can be
  // read.
  tag_.resize(tag_.size() - kDataMarker.size());
  tag_ += '}';

  const auto length = base::ParseInt(StrTrim(GetAttr(tag_, "DATALEN")));
  if (!length || *length < 0 || *length > std::numeric_limits<int>::max()) {
    // Nobody knows where the data ends; its first line at least is kept off the page.
    SkipToLineEnding(reader_);
    return TagEnd::kCutShort;
  }

  // The reader stands just after "=", and the 1 steps over the opening quote. At position 100 with
  // a length of 5, the data is bytes 101 to 105 and the tag ends at 108. In a document of 103
  // bytes the range is cut to 2 bytes and marked as cut off.
  const ByteRange data = {reader_.Position() + 1, static_cast<std::uint64_t>(*length)};
  source.data.offset = std::min(data.offset, reader_.Size());
  source.data.size = std::min(data.End(), reader_.Size()) - source.data.offset;
  source.data_cut_off = data.End() > reader_.Size();

  const std::uint64_t tag_end = data.End() + 2;  // The closing quote and brace.
  reader_.Seek(tag_end);
  return tag_end <= reader_.Size() ? TagEnd::kClosed : TagEnd::kCutShort;
}

void LineTokenizer::EndLine(MarkupLine& line, bool form_feed_breaks_page) {
  rest_is_text_ = false;
  ending_ = ReadLineEnding(reader_);
  if (ending_.form_feed && form_feed_breaks_page) {
    line.AddTag(kPageTag, {.bytes = {.offset = insertion_offset_}});
  }
}

}  // namespace engine
