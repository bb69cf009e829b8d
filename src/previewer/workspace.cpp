/*
 * Joins the renderer, the viewer, the print window and the helpers for files, searching, saving
 * and annotations around one frame. Execute sorts each command into one of four groups, and a
 * method for each group passes it to the part concerned. Printing and the print window's jobs go
 * through the viewer's RunJob, which makes the previewer busy meanwhile. The workspace refers to
 * the frame, printer and settings without owning them, so they must outlive it.
 */
#include "previewer/workspace.h"

#include <memory>

#include "base/scope_guard.h"
#include "previewer/commands/debug_commands.h"
#include "previewer/gdi/canvas_wrapper.h"
#include "previewer/model/navigation.h"
#include "previewer/resources/maker.h"

namespace previewer {

using enum Command;

Workspace::Workspace(MainFrame& frame, TfrmLoading& loading, SpoolerPrinter& printer,
                     Settings& settings, const AutomationServerLink& server)
    : frame_(frame),
      loading_(loading),
      printer_(printer),
      settings_(settings),
      server_(server),
      frmPrintWindow(frame.handle(), *this, printer),
      renderer_(host_, printer, text_metrics_),
      viewer_(renderer_, frame, loading, settings.ZoomPercent),
      tools_(frame.handle(), *this),
      documents_(frame, viewer_, loading, settings),
      finds_(frame, viewer_),
      saves_(frame, viewer_, loading, settings) {
  // From here on the renderer draws into the bitmap of the frame's page.
  renderer_.SetCanvas(std::make_unique<tCanvasWrapper>(frame.page().PageBitmap().canvas()));
  // Gives the print window the sizes and colour mode of each newly read document. The hook
  // captures this workspace, so the viewer must not call it after the workspace has gone.
  viewer_.on_header_read = [this] { frmPrintWindow.DocumentLoaded(renderer_); };
  viewer_.SetPaperSize();
  frame.ShowPageNumber(viewer_.ShownPage());
  frame.ShowZoom(viewer_.ZoomPercent());
  frame.page().SetTools(&tools_);
}

Workspace::~Workspace() {
  // The page holds a bare pointer to tools_, which is destroyed right after this body; the frame
  // lives on.
  frame_.page().SetTools(nullptr);
  // The previewer writes the settings back after destroying the workspace, and so saves this zoom.
  settings_.ZoomPercent = viewer_.ZoomPercent();
}

// The order of the enumerators counts: those from cmdTestPattern on go to Debug, those from
// mnuAddAutoText up to it to Annotate, and earlier ones to UseDocument. A new command must be
// placed in the right stretch, and the higher limit must be tested first. View commands are picked
// out beforehand, wherever they stand.
void Workspace::Execute(Command command) {
  if (MovesView(command)) return MoveView(command);
  if (command >= cmdTestPattern) return Debug(command);
  if (command >= mnuAddAutoText) return Annotate(command);
  UseDocument(command);
}

void Workspace::Print() {
  if (!viewer_.document().IsFile()) return;
  viewer_.RunJob([this] {
    loading_.Gauge().SetProgress(0);
    loading_.Printing();
    frame_.SetPrintMode(true);
    // Ends print mode and the progress display however printing turns out.
    const base::ScopeExit end_print_mode([this] {
      frame_.SetPrintMode(false);
      loading_.DonePrinting();
    });
    // Caught inside the job, so that TfrmPreviewer::DoPrint still goes on to close or show the
    // previewer after a failure.
    try {
      renderer_.Print(&loading_.Gauge());
    } catch (const std::exception& error) {
      win32::ShowMessage(error.what(), "Error Printing");
    }
  });
}

void Workspace::MoveView(Command command) {
  switch (command) {
    case edtPageNum:
      return edtPageChange(viewer_, frame_.tool_bar().PageBox().Text());
    case edtZoom:
      return edtZoomChange(viewer_, frame_.tool_bar().ZoomBox().Text());
    case kBoxLeft:
      // Puts the real page and zoom back into the boxes, in place of text that was typed but not
      // applied.
      frame_.ShowPageNumber(viewer_.ShownPage());
      return frame_.ShowZoom(viewer_.ZoomPercent());
    case mnuPrevPage:
      return viewer_.GoToPage(viewer_.ShownPage() - 1);
    case mnuNextPage:
      return viewer_.GoToPage(viewer_.ShownPage() + 1);
    case mnuFirstPage:
      return viewer_.GoToPage(1);
    case mnuLastPage:
      return viewer_.GoToPage(viewer_.TotalPages());
    case mnuZoomIn:
      return ZoomIn(viewer_);
    case mnuZoomOut:
      return ZoomOut(viewer_);
    case kSpinZoomUp:
    case kSpinZoomDown:
      return SpinZoom(viewer_, command == kSpinZoomUp);
    case kScrollLeft:
    case kScrollRight:
      return frame_.page().ScrollLines(ScrollAxis::kHorizontal, command == kScrollLeft ? -1 : 1);
    case kScrollUp:
    case kScrollDown:
      return frame_.page().ScrollLines(ScrollAxis::kVertical, command == kScrollUp ? -1 : 1);
    default:
      return;
  }
}

void Workspace::UseDocument(Command command) {
  switch (command) {
    case mnuOpenFile:
      return documents_.OpenFile();
    case mnuModifyReport:
      return documents_.ModifyReportClick();
    case mnuRefresh:
      return documents_.Refresh();
    case mnuSaveAs:
      return saves_.SaveAs();
    case mnuSaveAsPDF:
      return saves_.SaveAsPDF();
    case mnuSaveAsGraphic:
      return saves_.SaveAsGraphic();
    case mnuPrinterSetup:
      return frmPrintWindow.Show();
    case mnuFind:
      return finds_.FindDialog();
    case mnuAgain:
      return finds_.FindNext();
    default:
      return;
  }
}

// Cases that return leave the focus alone. The drawing shapes and the colour break instead, to
// reach the last line and move the focus to the width box.
void Workspace::Annotate(Command command) {
  ToolBar& bar = frame_.tool_bar();
  switch (command) {
    case mnuAddAutoText:
      return tools_.AddAutoText1Click();
    case cmdAddText:
      return tools_.cmdAddTextClick();
    case cmdEditText:
      return tools_.cmdEditTextClick();
    case chkFilled:
      return tools_.chkFilledClick(bar.IsFilledChecked());
    case cboWidth:
      return tools_.cboWidthChange(bar.WidthBox().Text());
    case cmdDrawLine:
      tools_.cmdDrawLineClick();
      break;
    case cmdDrawCircle:
      tools_.cmdDrawCircleClick();
      break;
    case cmdDrawBox:
      tools_.cmdDrawBoxClick();
      break;
    case cmdPickColor:
      tools_.cmdPickColorClick();
      // Asks the tools for the colour after the click has been handled, so the tool bar shows the
      // one that will be used.
      bar.ShowDrawColor(tools_.DrawColor());
      break;
    default:
      return;
  }
  bar.WidthBox().Focus();
}

// Here `break` leads to the repaint at the end, for commands that change the page in place; those
// that return skip it.
void Workspace::Debug(Command command) {
  switch (command) {
    case cmdViewStats:
      return ViewStats(frame_.page(), renderer_, printer_, server_);
    case cmdDemoRotate:
      return DemoRotatedText(frame_.page());
    case cmdRender:
      return viewer_.Render();
    case cmdLoadFromWeb:
      // The pieces join at compile time, which works because the address is a macro for a string
      // literal; a constant in its place would not compile.
      documents_.LoadFromWeb("http://" MAKER_WEB_ADDRESS "/samples/invoice.txt");
      return;
    case cmdTestPattern:
      renderer_.ToggleTestPattern();
      // Reads the flag after the toggle, so the margin mark follows the new state.
      frame_.page().MarkMargin(renderer_.TestPattern);
      break;
    case cmdShowPrintable:
      renderer_.DrawPrintableFrame();
      break;
    case cmdSetPaperSize:
      viewer_.SetPaperSize();
      break;
    case cmdClear:
      frame_.ClearPage();
      break;
    default:
      break;
  }
  frame_.PaintPage();
}

void Workspace::RunIfIdle(const std::function<void(engine::tRenderer&)>& job) {
  // While the viewer is busy the job is dropped, not queued, and the caller is not told.
  // CancelClick relies on this by clearing its flag inside the job.
  if (!viewer_.IsBusy()) viewer_.RunJob([&] { job(renderer_); });
}

// The print window calls this from within a RunIfIdle job, so the viewer is already busy when
// Relayout begins.
void Workspace::ShowWithNewOptions() {
  frame_.Show();
  viewer_.Relayout();
}

}  // namespace previewer
