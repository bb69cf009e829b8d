#pragma once

// The lengths, points and angles of the mark-up.

#include <string_view>

#include "engine/layout/page_geometry.h"

namespace engine {

enum class Axis { kX, kY };

// Reads lengths and points, in inches, as they are meant inside one span. Nothing here fails: what
// cannot be read is 0 or the default. `page` must outlive the object.
class Measures {
 public:
  Measures(const PageGeometry& page, const PageBox& span, const PageBox& root)
      : page_(page), span_(span), root_(root) {}

  // Outside any span but the root.
  explicit Measures(const PageGeometry& page)
      : Measures(page, page.PrintableBox(), page.PrintableBox()) {}

  // A number with a unit (1.5in, 2cm, 12pt, 40px, 50% of the span, 50%% of the root span, 50%%A of
  // the page; inches otherwise), or TOP, LEFT, BOTTOM or RIGHT for that edge of the span.
  double ParseMeasure(std::string_view text, Axis axis) const;

  // The attribute `names` of `tag` as a measurement; `fallback` when it is missing or blank.
  double GetMeasureAttr(std::string_view tag, std::string_view names, Axis axis,
                        double fallback) const;

  // "x,y", from the paper's corner when `absolute` and otherwise from the span's. A part that is
  // left out keeps the coordinate of `fallback`.
  PagePoint ParsePoint(PagePoint fallback, std::string_view text, bool absolute) const;

 private:
  double ToInches(double number, std::string_view unit, Axis axis) const;
  void ReadCoordinate(PagePoint& point, std::string_view part, Axis axis, bool absolute) const;

  const PageGeometry& page_;
  PageBox span_;
  PageBox root_;
};

// Radians, counter-clockwise from east, of whole degrees ("45"), half-turns ("1R") or a compass
// word ("NE"); 0 for any other word. Throws for a number that is not a whole one ("1-2").
double ParseAngle(std::string_view text);

// A decimal number with an optional minus sign, and nothing else. Throws std::runtime_error
// otherwise.
int ParseWholeNumber(std::string_view text);

}  // namespace engine
