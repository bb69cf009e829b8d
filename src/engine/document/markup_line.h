#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/document/byte_range.h"

namespace engine {

inline constexpr std::string_view kPageTag = "{PAGE}";

// The font tags around a search hit, which must change nothing but its colours.
enum class HitMark { kNone, kBefore, kAfter };

// Where a tag comes from.
struct TagSource {
  // Its bytes in the document. A tag that the engine made up has no size.
  ByteRange bytes;

  // An image tag's inline data, and whether the document ends before all of it has come.
  ByteRange data;
  bool data_cut_off = false;

  HitMark hit_mark = HitMark::kNone;
};

// A run of text, possibly empty, and the upper-cased tag after it.
struct Piece {
  std::string_view run;
  std::string_view tag;
  TagSource source;
};

// A line cut into runs and tags. It always ends with a piece that has no tag.
class MarkupLine {
 public:
  std::size_t size() const { return tags_.size() + 1; }

  // The views are valid until the line is changed.
  Piece operator[](std::size_t index) const {
    const std::string_view text = text_;
    const std::size_t begin = index == 0 ? 0 : tags_[index - 1].end;
    if (index == tags_.size()) return {text.substr(begin), {}, {}};
    const TagPlace& tag = tags_[index];
    return {text.substr(begin, tag.begin - begin), text.substr(tag.begin, tag.end - tag.begin),
            tag.source};
  }

  std::string_view LastRun() const { return (*this)[tags_.size()].run; }

  // All the runs and tags, one after the other.
  std::string_view text() const { return text_; }

  void Clear() {
    text_.clear();
    tags_.clear();
  }

  void AddText(std::string_view text) { text_ += text; }

  // An empty tag adds nothing.
  void AddTag(std::string_view tag, const TagSource& source = {}) {
    if (tag.empty()) return;
    tags_.push_back({text_.size(), text_.size() + tag.size(), source});
    text_ += tag;
  }

 private:
  struct TagPlace {
    std::size_t begin;
    std::size_t end;
    TagSource source;
  };

  std::string text_;
  std::vector<TagPlace> tags_;
};

}  // namespace engine
