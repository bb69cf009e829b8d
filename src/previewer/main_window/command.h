#pragma once

#include <functional>

namespace previewer {

// Everything that the user can ask for in the main window. A command that a menu item or a control
// raises bears its name and is its id; the keys and buttons that do the same share it.
enum class Command {
  // These work without a document, and wait until a running pass has ended.
  mnuExit = 100,
  kCloseWindow,
  kEscape,
  mnuPrint,
  mnuDocumentation,
  mnuAbout,

  // These use the document or the renderer, and wait likewise.
  mnuOpenFile = 200,
  mnuSaveAs,
  mnuSaveAsPDF,
  mnuSaveAsGraphic,
  mnuPrinterSetup,
  mnuModifyReport,
  mnuFind,
  mnuAgain,
  mnuRefresh,

  mnuAddAutoText = 220,  // explains itself, then acts as cmdAddText
  cmdAddText,
  cmdEditText,
  cmdDrawLine,
  cmdDrawCircle,
  cmdDrawBox,
  cmdPickColor,
  chkFilled,
  cboWidth,

  cmdTestPattern = 240,
  cmdSetPaperSize,
  cmdClear,
  cmdRepaint,
  cmdViewStats,
  cmdShowPrintable,
  cmdDemoRotate,
  cmdRender,
  cmdLoadFromWeb,

  // These only move the view, and are taken in the middle of a pass too.
  edtPageNum = 300,
  edtZoom,
  kBoxLeft,  // the focus has left one of the two boxes
  mnuPrevPage,
  mnuNextPage,
  mnuFirstPage,
  mnuLastPage,
  mnuZoomIn,
  mnuZoomOut,
  kSpinZoomUp,
  kSpinZoomDown,
  kScrollLeft,
  kScrollRight,
  kScrollUp,
  kScrollDown,
};

constexpr int IdOf(Command command) { return static_cast<int>(command); }
constexpr bool MovesView(Command command) { return command >= Command::edtPageNum; }

constexpr Command cmdPrint = Command::mnuPrint;
constexpr Command cmdClose = Command::mnuExit;

using CommandHandler = std::function<void(Command)>;

}  // namespace previewer
