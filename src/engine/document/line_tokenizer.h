#pragma once

#include <cstdint>
#include <string>

#include "engine/document/byte_reader.h"
#include "engine/document/line_reader.h"
#include "engine/document/markup_line.h"

namespace engine {

// Cuts the lines of a document into runs and tags. This is the one place that knows where a tag
// begins and ends:
//  - A tag runs from "{" to the next "}", across line endings if need be. A form feed or the end
//    of the document cuts it short.
//  - A "{" after a thousand characters without a tag is text, and so is the rest of its line.
//  - In an image tag with DATALEN=n, DATA= is followed by a quote, n raw bytes, a quote and "}".
//    These are stepped over: the tag's text ends before DATA=, and its source says where they are.
//  - A form feed in a line's ending adds a page tag to the line.
class LineTokenizer {
 public:
  // With `box_chars_are_tags`, a box-drawing character counts as the tag that will replace it.
  LineTokenizer(ByteReader& reader, bool box_chars_are_tags)
      : reader_(reader), box_chars_are_tags_(box_chars_are_tags) {}

  // Fills `line` with the next line and returns true. A huge line comes in portions, with false for
  // all but the last, so that memory does not depend on the document.
  bool Read(MarkupLine& line);

  // The following describe the last complete line.
  LineEnding ending() const { return ending_; }

  // The last offset in the line at which an inserted tag would be read as one.
  std::uint64_t insertion_offset() const { return insertion_offset_; }

  // Whether text after the line would begin a new one.
  bool line_is_closed() const { return !ending_.empty() && !tag_cut_short_; }

 private:
  // A form feed stands for a page tag, whose brace closes an open tag in place of breaking a page.
  enum class TagEnd { kClosed, kAtFormFeed, kCutShort };

  void ReadText(MarkupLine& line);
  bool CanOpenTag(std::string_view run) const;
  TagEnd ReadTag(MarkupLine& line);
  TagEnd ReadTagText(TagSource& source);
  bool AtInlineData() const;
  TagEnd DelImageData(TagSource& source);
  void EndLine(MarkupLine& line, bool form_feed_breaks_page);

  ByteReader& reader_;
  bool box_chars_are_tags_;
  std::string tag_;
  bool rest_is_text_ = false;
  bool tag_cut_short_ = false;
  LineEnding ending_;
  std::uint64_t insertion_offset_ = 0;
};

}  // namespace engine
