#include "previewer/model/annotation_spans.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/ascii.h"
#include "engine/document/document_map.h"
#include "engine/tags/measures.h"
#include "engine/text/attributes.h"
#include "engine/text/color_words.h"
#include "engine/text/numbers.h"
#include "engine/text/str_funcs.h"

namespace previewer {
namespace {

using engine::GetAttr;

constexpr size_t kAbsent = std::string_view::npos;
constexpr std::string_view kOpener = "{SPAN";
constexpr std::string_view kCloser = "{/SPAN}";
constexpr std::string_view kLineEnds = "\r\n\f";
constexpr std::string_view kDataMarker = "DATA=";
constexpr int kDefaultSize = 10;

// The document with the bytes of its pictures blanked, so that no search finds anything in them.
std::string WithoutPictures(std::string_view document) {
  std::string text(document);
  for (const engine::ByteRange& data : engine::FindInlineData(document)) {
    std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(data.offset), data.size, ' ');
  }
  return text;
}

// The first tag that begins with `start`; empty when there is none.
std::string_view FindTag(std::string_view text, std::string_view start) {
  const size_t found = base::FindIgnoreCase(text, start);
  return found == kAbsent ? std::string_view() : engine::TagAt(text, found + 1);
}

engine::Color ReadColor(std::string_view tag, std::string_view name) {
  return engine::ParseColor(GetAttr(tag, name), engine::kBlack, /*use_color=*/true);
}

// Removes a style's tags from `text`, and tells whether the style was switched on.
bool TakeStyle(std::string& text, const std::string& style) {
  const bool present = base::ContainsIgnoreCase(text, "{" + style + "}");
  text = engine::StrReplaceAllI(text, "{" + style + "}", "");
  text = engine::StrReplaceAllI(text, "{/" + style + "}", "");
  return present;
}

void ReadText(std::string_view span, const engine::Measures& measures,
              tAddTextSpanCollectionItem& item) {
  const std::string_view tag = engine::TagAt(span, 1);
  const std::string capitals = base::ToUpper(tag);
  item.kind = "AUTOTEXT";
  item.place = {measures.ParseMeasure(GetAttr(capitals, "LEFT"), engine::Axis::kX),
                measures.ParseMeasure(GetAttr(capitals, "TOP"), engine::Axis::kY)};

  StyledText& block = item.block;
  block.font_name = GetAttr(tag, "FONTNAME");
  block.size = engine::ParseIntDef(GetAttr(tag, "FONTSIZE"), kDefaultSize);
  block.color = ReadColor(tag, "FONTCOLOR");
  block.rotation = engine::ParseIntDef(GetAttr(tag, "ROTATE"), 0);

  std::string inner = engine::DeleteTagAt(span, 1);
  block.italic = TakeStyle(inner, "I");
  block.bold = TakeStyle(inner, "B");
  block.underline = TakeStyle(inner, "U");
  block.text = UnguardText(inner);
}

// False when the span holds no shape.
bool ReadShape(std::string_view span, const engine::Measures& measures,
               tAddTextSpanCollectionItem& item) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kKinds{
      {{"{LINE ", "LINE"}, {"{OVAL ", "OVAL"}, {"{RECTANGLE ", "RECT"}, {"{RECT ", "RECT"}}};
  item.block.font_name = "%DISABLE%";
  for (const auto& [start, kind] : kKinds) {
    const std::string_view shape = FindTag(span, start);
    if (shape.empty()) continue;
    item.kind = item.block.text = kind;
    item.place = measures.ParsePoint({}, GetAttr(shape, "FROM"), /*absolute=*/true);
    item.end = measures.ParsePoint({}, GetAttr(shape, "TO"), /*absolute=*/true);

    const std::string_view pen = FindTag(span, "{PEN ");
    const std::string_view stroke = pen.empty() ? shape : pen;
    item.filled = base::EqualsIgnoreCase(GetAttr(pen, "FILLSTYLE"), "SOLID");
    item.block.color = ReadColor(stroke, "COLOR");
    item.block.size = engine::ParseIntDef(GetAttr(stroke, "WIDTH"), kDefaultSize);
    return true;
  }
  return false;
}

// The span at `position` without its closing tag. One that has none ends with the text, whose
// last character is left out.
std::string_view SpanAt(std::string_view text, size_t position) {
  const size_t closer = base::FindIgnoreCase(text, kCloser, position);
  return text.substr(position, (closer == kAbsent ? text.size() - 1 : closer) - position);
}

std::string_view LineAt(std::string_view text, size_t start) {
  return text.substr(start, text.find_first_of(kLineEnds, start) - start);
}

// The one or two line-end bytes at `start`.
std::string_view EndingAt(std::string_view text, size_t start) {
  const std::string_view two = text.substr(start, 2);
  return two.substr(0, two.find_first_not_of(kLineEnds));
}

}  // namespace

std::string tAddTextSpanCollectionItem::Caption() const {
  constexpr size_t kShown = 15;
  return block.text.size() > kShown ? block.text.substr(0, kShown) + "..." : block.text;
}

tAddTextSpanCollection FindAnnotationSpans(std::string_view document,
                                           const engine::PageGeometry& page) {
  const std::string text = WithoutPictures(document);
  const engine::Measures measures(page);
  tAddTextSpanCollection spans;
  for (size_t position = base::FindIgnoreCase(text, kOpener); position != kAbsent;
       position = base::FindIgnoreCase(text, kOpener, position + kOpener.size())) {
    const std::string_view tag = engine::TagAt(text, position + 1);
    const std::string span_class = base::ToUpper(GetAttr(tag, "CLASS"));
    if (span_class != "AUTOTEXT" && span_class != "AUTOSHAPE") continue;

    tAddTextSpanCollectionItem& item = spans.Items.emplace_back();
    item.name = GetAttr(tag, "NAME");
    item.position = position;
    if (span_class == "AUTOTEXT") {
      ReadText(SpanAt(text, position), measures, item);
    } else if (!ReadShape(SpanAt(text, position), measures, item)) {
      ++spans.errors;
    }
  }
  return spans;
}

void CapitalizeSpanTags(std::string& document) {
  const std::string text = WithoutPictures(document);
  for (const std::string_view name : {"{SPAN", "{/SPAN"}) {
    for (size_t found = base::FindIgnoreCase(text, name); found != kAbsent;
         found = base::FindIgnoreCase(text, name, found + name.size())) {
      document.replace(found, name.size(), name);
    }
  }
}

bool DeleteSpanFromStr(std::string& document, size_t position) {
  const size_t closer = base::FindIgnoreCase(WithoutPictures(document), kCloser, position);
  if (closer == kAbsent) return false;
  const size_t end = closer + kCloser.size();
  for (const engine::ByteRange& data : engine::FindInlineData(document)) {
    if (data.offset < end && data.End() > position) return false;
  }
  document.erase(position, end - position);
  return true;
}

std::string WithPageTags(std::string_view document) {
  const std::string text = WithoutPictures(document);
  std::string result;
  for (size_t start = 0; start < text.size();) {
    const std::string_view line = LineAt(text, start);
    const std::string_view ending = EndingAt(text, start + line.size());
    result += document.substr(start, line.size());
    start += line.size() + ending.size();

    // A picture must remain the first tag of its line, and its line counts as one tag.
    const bool convert = base::Contains(ending, "\f") &&
                         !base::ContainsIgnoreCase(line, kDataMarker) &&
                         !base::ContainsIgnoreCase(LineAt(text, start), kDataMarker);
    result += convert ? "{PAGE}" + base::ReplaceAll(ending, "\f", "") : std::string(ending);
  }
  return result;
}

}  // namespace previewer
