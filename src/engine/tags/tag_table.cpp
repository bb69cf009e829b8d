/*
 * Maps the text of a tag to the handler that carries it out, by walking one constant table from
 * the top. Each row pairs the start of a tag with a handler, a family name for error reports, the
 * pages it runs on and an optional step code. Synonyms are separate rows that share a handler and
 * a family, and style rows get theirs from templates filled in with a level counter and a font
 * flag. Row order matters wherever one start is the beginning of another. The lookup only finds
 * the rule; running the handler is up to the caller.
 */
#include "engine/tags/tag_table.h"

#include "engine/tags/field_tag.h"
#include "engine/tags/image_tag.h"
#include "engine/tags/line_tag.h"
#include "engine/tags/position_tags.h"
#include "engine/tags/shape_tags.h"
#include "engine/tags/span_tags.h"
#include "engine/tags/style_tags.h"

namespace engine {
namespace {

using enum TagScope;

// The first match decides, and {POLY stands for {POLYGON too. Other tags are dropped without a
// message: among them {CHR, {RESET and the set-up tags, such as {LANDSCAPE}, that only the pre-scan
// reads.
constexpr TagRule kRules[] = {
    {kPageTag, BreakPage, "PAGE"},
    {"{CPI}", UseFixedFace, "CPI", kAllPages, 6},
    {"{PROP}", UseProportionalFace, "PROP", kAllPages, 7},
    {"{GOTO", GoTo, "GOTO", kAllPages, 8},
    {"{GOBY", GoBy, "GOBY", kAllPages, 9},
    {"{CPI10}", UsePitch<&RenderOptions::Cpi10Size>, "CPI10", kAllPages, 10},
    {"{10CPI}", UsePitch<&RenderOptions::Cpi10Size>, "CPI10", kAllPages, 10},
    {"{CPI12}", UsePitch<&RenderOptions::Cpi12Size>, "CPI12", kAllPages, 11},
    {"{12CPI}", UsePitch<&RenderOptions::Cpi12Size>, "CPI12", kAllPages, 11},
    {"{CPI17}", UsePitch<&RenderOptions::Cpi17Size>, "CPI17", kAllPages, 12},
    {"{17CPI}", UsePitch<&RenderOptions::Cpi17Size>, "CPI17", kAllPages, 12},

    {"{B}", OpenStyle<&tSpan::BoldLevel, &FontStyle::bold>, "B", kAllPages, 13},
    {"{/B}", CloseStyle<&tSpan::BoldLevel, &FontStyle::bold>, "/B", kAllPages, 14},
    {"{I}", OpenStyle<&tSpan::ItalicLevel, &FontStyle::italic>, "I"},
    {"{/I}", CloseStyle<&tSpan::ItalicLevel, &FontStyle::italic>, "/I"},
    {"{U}", OpenStyle<&tSpan::UnderlineLevel, &FontStyle::underline>, "U"},
    {"{/U}", CloseStyle<&tSpan::UnderlineLevel, &FontStyle::underline>, "/U"},
    {"{STRIKE}", OpenStyle<&tSpan::StrikeLevel, &FontStyle::strike_out>, "STRIKE"},
    {"{/STRIKE}", CloseStyle<&tSpan::StrikeLevel, &FontStyle::strike_out>, "/STRIKE"},
    {"{SUPER}", ShiftLevel<&tSpan::SuperLevel, +1>, "SUPER"},
    {"{SUP}", ShiftLevel<&tSpan::SuperLevel, +1>, "SUPER"},
    {"{SUPERSCRIPT}", ShiftLevel<&tSpan::SuperLevel, +1>, "SUPER"},
    {"{/SUPER}", ShiftLevel<&tSpan::SuperLevel, -1>, "/SUPER"},
    {"{/SUP}", ShiftLevel<&tSpan::SuperLevel, -1>, "/SUPER"},
    {"{/SUPERSCRIPT}", ShiftLevel<&tSpan::SuperLevel, -1>, "/SUPER"},
    {"{SUB}", ShiftLevel<&tSpan::SubLevel, +1>, "SUB"},
    {"{SUBSCRIPT}", ShiftLevel<&tSpan::SubLevel, +1>, "SUB"},
    {"{/SUB}", ShiftLevel<&tSpan::SubLevel, -1>, "/SUB"},
    {"{/SUBSCRIPT}", ShiftLevel<&tSpan::SubLevel, -1>, "/SUB"},

    {"{SPAN", OpenSpan, "SPAN"},
    {"{INIT", SetUpCurrentSpan, "SPAN"},
    {"{DIV", OpenSpan, "SPAN"},
    {"{HEADER", OpenHeader, "SPAN"},
    {"{FOOTER", OpenFooter, "SPAN"},
    {"{/SPAN}", CloseSpan, "/SPAN"},
    {"{/DIV}", CloseSpan, "/SPAN"},
    {"{/HEADER}", CloseSpan, "/SPAN"},
    {"{/FOOTER}", CloseSpan, "/SPAN"},

    {"{LPP", FixLinesPerPage, "LPP"},
    {"{LPI", FixLinesPerInch, "LPI"},
    {"{FONT", OpenFont, "FONT"},
    {"{/FONT", CloseFont, "/FONT"},
    {"{ALIGN", OpenAlign, "ALIGN"},
    {"{/ALIGN", CloseAlign, "/ALIGN"},
    {"{PEN", OpenPen, "PEN"},
    {"{/PEN", ClosePen, "/PEN"},

    {"{FIELD", InsertField, "FIELD"},
    {"{LINETO", DrawLineToTag, "LINE"},
    {"{LINE", DrawLineTag, "LINE", kDrawnPages},
    {"{RECT", DrawRectTag, "RECT", kDrawnPages},
    {"{CIRCLE", DrawEllipseTag, "CIRCLE", kDrawnPages},
    {"{OVAL", DrawEllipseTag, "CIRCLE", kDrawnPages},
    {"{ELLIPSE", DrawEllipseTag, "CIRCLE", kDrawnPages},
    {"{ARC", DrawArcTag, "CIRCLE", kDrawnPages},
    {"{PIE", DrawPieTag, "CIRCLE", kDrawnPages},
    {"{POLY", DrawPolygonTag, "POLYGON", kDrawnPages},
    {"{HIGHLIGHT", DrawHighlightTag, "HIGHLIGHT", kDrawnPages},
    {"{IMAGE", DrawImageTag, "IMAGE", kDrawnPages},
    {"{IMG", DrawImageTag, "IMAGE", kDrawnPages},
};

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and nobody has to
// free it. A new row whose start extends an existing one must stand above it: {LINETO comes before
// {LINE, or else every {LINETO tag would be drawn as a plain line.
const TagRule* FindTagRule(std::string_view tag) {
  // A lone brace has no second character, and the comparison below reads tag[1] without a check of
  // its own.
  if (tag.size() < 2) return nullptr;
  for (const TagRule& rule : kRules) {
    // Comparing the second character first merely saves time, as starts_with alone would pick the
    // same rule. It does require every start in the table to have at least two characters. For
    // {CPI10}, the row {CPI} passes this first test but fails starts_with at the brace, so the
    // search goes on to the row for {CPI10}.
    if (rule.start[1] == tag[1] && tag.starts_with(rule.start)) return &rule;
  }
  return nullptr;
}

}  // namespace engine
