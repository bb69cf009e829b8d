#include "previewer/main_window/tool_bar_items.h"

#include <array>

#include "win32/gdi.h"

namespace previewer {
namespace {

using enum ToolBarItem::Kind;
using enum ToolBarItem::Place;
using win32::Scaled;

constexpr int kMargin = 6;
constexpr int kRowHeight = 26;
constexpr int kRowGap = 4;
constexpr int kItemGap = 3;
constexpr int kGroupGap = 17;

constexpr const char* kStatsHint = "View Debug Statistics";
constexpr const char* kClearHint = "Clear the image (and the rendering)";

constexpr auto kItems = std::to_array<ToolBarItem>({
    {lblPage, kLabel, kNewRow, 30, "Page"},
    {IdOf(Command::edtPageNum), kBox, kNext, 44, "1", "Displayed Page"},
    {spnPageNum, kSpin, kJoined, 17, "", "Click the Up/Down Arrow to select the Page"},
    {lblPageCount, kLabel, kNext, 76, "out of ..."},

    {lblZoom, kLabel, kNewGroup, 35, "Zoom"},
    {IdOf(Command::edtZoom), kBox, kNext, 36, "75", "Zoom Percentage"},
    {spnZoom, kSpin, kJoined, 17, "", "Click the arrows to zoom in or out"},
    {lblPercent, kLabel, kNext, 14, "%"},

    {IdOf(Command::cmdAddText), kGlyphButton, kNewGroup, 28, "Add Text",
     "Click this button then click on the report where you want to add text", Glyph::kAddText},
    {IdOf(Command::cmdEditText), kGlyphButton, kNext, 28, "Edit Text",
     "Undo Add Text -- Click this for a list of user-added text items to remove.",
     Glyph::kEditText},

    {IdOf(Command::cmdDrawLine), kGlyphButton, kNewGroup, 28, "Line", "Draw a Line", Glyph::kLine},
    {IdOf(Command::cmdDrawCircle), kGlyphButton, kNext, 28, "Circle", "Draw a Circle",
     Glyph::kCircle},
    {IdOf(Command::cmdDrawBox), kGlyphButton, kNext, 28, "Box", "Draw a Box", Glyph::kBox},
    {IdOf(Command::cmdPickColor), kGlyphButton, kNext, 28, "Color", "Select the Drawing Color"},
    {IdOf(Command::cboWidth), kList, kNext, 46, "1"},
    {IdOf(Command::chkFilled), kCheckBox, kNext, 56, "Filled"},

    {kRenderGauge, kGauge, kFarRight, 44, "", "Rendering Progress"},
    {IdOf(cmdPrint), kButton, kNext, 68, "Print", "Click this button to print this report"},
    {IdOf(cmdClose), kButton, kNext, 68, "Close", "Click this button to close this preview window"},

    {IdOf(Command::cmdTestPattern), kButton, kNewRow, 108, "DrawTestPattern",
     "Print a text pattern in the window"},
    {IdOf(Command::cmdShowPrintable), kButton, kNext, 100, "Show Printable"},
    {IdOf(Command::cmdDemoRotate), kButton, kNext, 124, "Demo Rotated Text"},
    {IdOf(Command::cmdSetPaperSize), kButton, kNewGroup, 88, "SetPaperSize",
     "Recalculate the size of the image and shadow"},
    {IdOf(Command::cmdClear), kButton, kNext, 56, "Clear", kClearHint},
    {IdOf(Command::cmdRepaint), kButton, kNext, 60, "Repaint",
     "Repaint the image with the current rendering"},
    {IdOf(Command::cmdRender), kButton, kNext, 60, "Render", kClearHint},
    {IdOf(Command::cmdViewStats), kButton, kNewGroup, 72, "ViewStats", kStatsHint},
    {IdOf(Command::cmdLoadFromWeb), kButton, kNext, 100, "LoadFromWeb", kStatsHint},
});

bool StartsGroup(const ToolBarItem& item) { return item.place != kJoined && item.place != kNext; }

int GapBefore(const ToolBarItem& item) { return item.place == kNext ? Scaled(kItemGap) : 0; }

// The width of the group that `items` begins with.
int GroupWidth(std::span<const ToolBarItem> items) {
  int width = Scaled(items.front().width);
  for (const ToolBarItem& item : items.subspan(1)) {
    if (StartsGroup(item)) break;
    width += GapBefore(item) + Scaled(item.width);
  }
  return width;
}

}  // namespace

std::span<const ToolBarItem> ToolBarItems() { return kItems; }

ToolBarLayout ToolBarLayout::For(std::span<const ToolBarItem> items, int width) {
  const int right = width - Scaled(kMargin);
  const int row_height = Scaled(kRowHeight);
  ToolBarLayout layout;
  int x = 0;
  int y = -row_height;

  for (size_t i = 0; i < items.size(); ++i) {
    const ToolBarItem& item = items[i];
    if (StartsGroup(item)) {
      const int group_width = GroupWidth(items.subspan(i));
      if (item.place == kNewRow || x + Scaled(kGroupGap) + group_width > right) {
        x = Scaled(kMargin);
        y += row_height + Scaled(kRowGap);
      } else if (item.place == kNewGroup) {
        const int middle = x + Scaled(kGroupGap) / 2;
        layout.dividers.push_back({middle, y + 2, middle + 1, y + row_height - 2});
        x += Scaled(kGroupGap);
      }
      if (item.place == kFarRight) x = std::max(x, right - group_width);
    }
    x += GapBefore(item);
    layout.cells.push_back({x, y, x + Scaled(item.width), y + row_height});
    x += Scaled(item.width);
  }
  layout.height = y + row_height + Scaled(kRowGap) + 1;
  return layout;
}

}  // namespace previewer
