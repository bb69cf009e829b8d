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
  renderer_.SetCanvas(std::make_unique<tCanvasWrapper>(frame.page().PageBitmap().canvas()));
  viewer_.on_header_read = [this] { frmPrintWindow.DocumentLoaded(renderer_); };
  viewer_.SetPaperSize();
  frame.ShowPageNumber(viewer_.ShownPage());
  frame.ShowZoom(viewer_.ZoomPercent());
  frame.page().SetTools(&tools_);
}

Workspace::~Workspace() {
  frame_.page().SetTools(nullptr);
  settings_.ZoomPercent = viewer_.ZoomPercent();
}

void Workspace::Execute(Command command) {
  if (MovesView(command)) return MoveView(command);
  if (command >= kDebugTestPattern) return Debug(command);
  if (command >= kAddAutoText) return Annotate(command);
  UseDocument(command);
}

void Workspace::Print() {
  if (!viewer_.document().IsFile()) return;
  viewer_.RunJob([this] {
    loading_.Gauge().SetProgress(0);
    loading_.Printing();
    frame_.SetPrintMode(true);
    const base::ScopeExit end_print_mode([this] {
      frame_.SetPrintMode(false);
      loading_.DonePrinting();
    });
    try {
      renderer_.Print(&loading_.Gauge());
    } catch (const std::exception& error) {
      win32::ShowMessage(error.what(), "Error Printing");
    }
  });
}

void Workspace::MoveView(Command command) {
  switch (command) {
    case kPageTextChanged:
      return edtPageChange(viewer_, frame_.tool_bar().PageBox().Text());
    case kZoomTextChanged:
      return edtZoomChange(viewer_, frame_.tool_bar().ZoomBox().Text());
    case kBoxLeft:
      frame_.ShowPageNumber(viewer_.ShownPage());
      return frame_.ShowZoom(viewer_.ZoomPercent());
    case kPrevPage:
      return viewer_.GoToPage(viewer_.ShownPage() - 1);
    case kNextPage:
      return viewer_.GoToPage(viewer_.ShownPage() + 1);
    case kFirstPage:
      return viewer_.GoToPage(1);
    case kLastPage:
      return viewer_.GoToPage(viewer_.TotalPages());
    case kZoomIn:
      return ZoomIn(viewer_);
    case kZoomOut:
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
    case kOpenFile:
      return documents_.OpenFile();
    case kModifyReport:
      return documents_.ModifyReport();
    case kRefresh:
      return documents_.Refresh();
    case kSaveAs:
      return saves_.SaveAs();
    case kSaveAsPdf:
      return saves_.SaveAsPDF();
    case kSaveAsGraphic:
      return saves_.SaveAsGraphic();
    case kPrintSetup:
      return frmPrintWindow.Show();
    case kFind:
      return finds_.FindDialog();
    case kFindAgain:
      return finds_.FindNext();
    default:
      return;
  }
}

void Workspace::Annotate(Command command) {
  ToolBar& bar = frame_.tool_bar();
  switch (command) {
    case kAddAutoText:
      return tools_.AddAutoText1Click();
    case kAddText:
      return tools_.cmdAddTextClick();
    case kEditText:
      return tools_.cmdEditTextClick();
    case kFilledChanged:
      return tools_.chkFilledClick(bar.IsFilledChecked());
    case kWidthChanged:
      return tools_.cboWidthChange(bar.WidthBox().Text());
    case kDrawLine:
      tools_.cmdDrawLineClick();
      break;
    case kDrawCircle:
      tools_.cmdDrawCircleClick();
      break;
    case kDrawBox:
      tools_.cmdDrawBoxClick();
      break;
    case kPickColor:
      tools_.cmdPickColorClick();
      bar.ShowDrawColor(tools_.DrawColor());
      break;
    default:
      return;
  }
  bar.WidthBox().Focus();
}

void Workspace::Debug(Command command) {
  switch (command) {
    case kDebugViewStats:
      return ViewStats(frame_.page(), renderer_, printer_, server_);
    case kDebugDemoRotate:
      return DemoRotatedText(frame_.page());
    case kDebugRender:
      return viewer_.Render();
    case kDebugLoadFromWeb:
      documents_.LoadFromWeb("http://" MAKER_WEB_ADDRESS "/samples/invoice.txt");
      return;
    case kDebugTestPattern:
      renderer_.ToggleTestPattern();
      frame_.page().MarkMargin(renderer_.TestPattern);
      break;
    case kDebugShowPrintable:
      renderer_.DrawPrintableFrame();
      break;
    case kDebugSetPaperSize:
      viewer_.SetPaperSize();
      break;
    case kDebugClear:
      frame_.ClearPage();
      break;
    default:
      break;
  }
  frame_.PaintPage();
}

void Workspace::RunIfIdle(const std::function<void(engine::tRenderer&)>& job) {
  if (!viewer_.IsBusy()) viewer_.RunJob([&] { job(renderer_); });
}

void Workspace::ShowWithNewOptions() {
  frame_.Show();
  viewer_.Relayout();
}

}  // namespace previewer
