#pragma once

#include <functional>

namespace previewer {

// Everything that the user can ask for in the main window. The values are also the ids of the menu
// items and controls that ask for it.
enum class Command {
  // These work without a document, and wait until a running pass has ended.
  kExit = 100,
  kCloseWindow,
  kEscape,
  kPrint,
  kHelp,
  kAbout,

  // These use the document or the renderer, and wait likewise.
  kOpenFile = 200,
  kSaveAs,
  kSaveAsPdf,
  kSaveAsGraphic,
  kPrintSetup,
  kModifyReport,
  kFind,
  kFindAgain,
  kRefresh,

  kAddAutoText = 220,  // explains itself, then acts as kAddText
  kAddText,
  kEditText,
  kDrawLine,
  kDrawCircle,
  kDrawBox,
  kPickColor,
  kFilledChanged,
  kWidthChanged,

  kDebugTestPattern = 240,
  kDebugSetPaperSize,
  kDebugClear,
  kDebugRepaint,
  kDebugViewStats,
  kDebugShowPrintable,
  kDebugDemoRotate,
  kDebugRender,
  kDebugLoadFromWeb,

  // These only move the view, and are taken in the middle of a pass too.
  kPageTextChanged = 300,
  kZoomTextChanged,
  kBoxLeft,  // the focus has left one of the two boxes
  kPrevPage,
  kNextPage,
  kFirstPage,
  kLastPage,
  kZoomIn,
  kZoomOut,
  kSpinZoomUp,
  kSpinZoomDown,
  kScrollLeft,
  kScrollRight,
  kScrollUp,
  kScrollDown,
};

constexpr int IdOf(Command command) { return static_cast<int>(command); }
constexpr bool MovesView(Command command) { return command >= Command::kPageTextChanged; }

using CommandHandler = std::function<void(Command)>;

}  // namespace previewer
