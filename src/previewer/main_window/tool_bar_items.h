// The controls of the toolbar, and how they flow into rows.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "previewer/main_window/command.h"
#include "previewer/main_window/glyphs.h"

namespace previewer {

// The controls that stand for no command. All others have the id of theirs.
enum ToolBarId {
  lblPage = 400,
  lblPageCount,
  lblZoom,
  lblPercent,
  spnPageNum,
  spnZoom,
  kRenderGauge,
};

struct ToolBarItem {
  enum class Kind { kLabel, kBox, kSpin, kButton, kGlyphButton, kCheckBox, kList, kGauge };
  enum class Place {
    kJoined,    // touches the item before it
    kNext,      // after the item before it
    kNewGroup,  // behind a divider, or on the next row when its group does not fit
    kFarRight,  // a new group at the end of the row
    kNewRow,
  };

  int id;
  Kind kind;
  Place place;
  int width;  // at 96 dpi
  const char* text = "";
  const char* hint = nullptr;
  std::optional<Glyph> glyph;

  bool IsDebugButton() const {
    return id >= IdOf(Command::cmdTestPattern) && id <= IdOf(Command::cmdLoadFromWeb);
  }
};

// In the order of the Tab key.
std::span<const ToolBarItem> ToolBarItems();

struct ToolBarLayout {
  // Places `items`, which are the visible ones, in a toolbar that is `width` pixels wide.
  static ToolBarLayout For(std::span<const ToolBarItem> items, int width);

  std::vector<RECT> cells;  // one for each item
  std::vector<RECT> dividers;
  int height = 0;
};

}  // namespace previewer
