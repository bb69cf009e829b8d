/*
 * Passes the window's commands and an automation client's calls on to the workspace, which does
 * the work on documents. Until the first activation has built the workspace, the methods answer
 * for themselves: the path comes from first_document_, page counts are 0, pointers are null and
 * MakePDF throws. Frame commands arrive in Execute, which postpones them while a job runs. Leaving
 * ends in QuitApplication, which posts the quit message; the clean-up is left to the destructor.
 */
#include "previewer/previewer.h"

#include <stdexcept>

#include "previewer/dialogs/about_box.h"
#include "previewer/workspace.h"

namespace previewer {

TfrmPreviewer::TfrmPreviewer(Parameters parameters, AutomationServerLink& server)
    : server_(server),
      command_line_(CommandLine::Parse(parameters)),
      first_document_(command_line_.document, command_line_.DeleteDocument),
      printer_(std::make_unique<SpoolerPrinter>()),
      frame_(std::make_unique<MainFrame>([this](Command command) { Execute(command); })),
      frmAbout(std::make_unique<TfrmAbout>()) {}

TfrmPreviewer::~TfrmPreviewer() {
  frame_->SetVisible(false);
  // Must precede WriteBack, because ~Workspace copies the current zoom into settings_, and needs
  // frame_ alive to detach its tools from the page.
  workspace_.reset();
  first_document_.CleanUpFiles();
  settings_.WriteBack();
}

void TfrmPreviewer::Execute(Command command) {
  // View commands pass even during a job; the rest wait in the frame until it is idle.
  if (IsBusy() && !MovesView(command)) return frame_->Postpone(command);
  switch (command) {
    case Command::mnuExit:
      return QuitQuillmar();
    case Command::kCloseWindow:
      return QuitApplication();
    case Command::kEscape:
      if (settings_.ExitOnEsc) QuitApplication();
      return;
    case Command::mnuPrint:
      return DoPrint();
    case Command::mnuDocumentation:
      return ViewHelp();
    case Command::mnuAbout:
      return frmAbout->ShowAboutBox(frame_->handle());
    default:
      if (workspace_) workspace_->Execute(command);
  }
}

// A non-null frmLoading marks that the first activation has begun, so a second showing, even one
// during start-up, does not enter FormActivate again.
void TfrmPreviewer::SetVisible(bool visible) {
  if (!visible) {
    if (frmLoading) frmLoading->Hide();
    frame_->SetVisible(false);
  } else if (frmLoading) {
    frame_->Show();
  } else {
    FormActivate();
  }
}

void TfrmPreviewer::QuitQuillmar() {
  // Comes back later through Execute, which turns mnuExit into this call again.
  if (IsBusy()) return frame_->Postpone(Command::mnuExit);
  if (workspace_) workspace_->print_window().Hide();
  SetVisible(false);
  // A process started for a client stays alive, hidden, to go on serving it.
  if (!server_.StartedForClient()) QuitApplication();
}

void TfrmPreviewer::QuitApplication() {
  if (server_.ConfirmCloseWhileAutomated()) PostQuitMessage(0);
}

void TfrmPreviewer::StoreDocument(const std::string& path, bool delete_afterwards) {
  Document next(path, delete_afterwards);
  if (workspace_) return workspace_->viewer().Store(std::move(next));
  // Before the assignment, which would lose the path of the document being replaced.
  first_document_.CleanUpFiles();
  first_document_ = std::move(next);
}

bool TfrmPreviewer::LoadFile() { return workspace_ && workspace_->documents().LoadFile(); }

void TfrmPreviewer::DoPrint() {
  if (!workspace_) return;
  workspace_->Print();
  // Reached as well when there was nothing to print or the renderer failed, since Workspace::Print
  // reports that error itself.
  if (CloseAfterPrint) {
    QuitQuillmar();
  } else {
    frame_->Show();
  }
}

int TfrmPreviewer::MakePDF(const std::string& path) {
  if (!workspace_) throw std::logic_error("The previewer has not been shown");
  return workspace_->saves().MakePDF(path);
}

HWND TfrmPreviewer::MainWindow() const { return frame_->handle(); }

std::string TfrmPreviewer::DocumentPath() const {
  return (workspace_ ? workspace_->viewer().document() : first_document_).DocPath();
}

engine::tRenderer* TfrmPreviewer::Renderer() {
  return workspace_ ? &workspace_->viewer().renderer() : nullptr;
}

TfrmPrintWindow* TfrmPreviewer::PrintWindow() {
  return workspace_ ? &workspace_->print_window() : nullptr;
}

bool TfrmPreviewer::IsBusy() const {
  // starting_ covers the first activation, when there may be no viewer to ask yet.
  return starting_ || (workspace_ && workspace_->viewer().IsBusy());
}

int TfrmPreviewer::TotalPages() const { return workspace_ ? workspace_->viewer().TotalPages() : 0; }

int TfrmPreviewer::ShownPage() const { return workspace_ ? workspace_->viewer().ShownPage() : 0; }

// From here down the frame answers; it exists from construction on, so no workspace is needed.
void TfrmPreviewer::SetPageText(const std::string& text) {
  frame_->tool_bar().PageBox().SetText(text);
}

std::string TfrmPreviewer::ZoomText() const { return frame_->tool_bar().ZoomBox().Text(); }

void TfrmPreviewer::SetZoomText(const std::string& text) {
  frame_->tool_bar().ZoomBox().SetText(text);
}

int TfrmPreviewer::ScrollPosition(ScrollAxis axis) const {
  return frame_->page().ScrollPosition(axis);
}

void TfrmPreviewer::SetScrollPosition(ScrollAxis axis, int position) {
  frame_->page().SetScrollPosition(axis, position);
}

bool TfrmPreviewer::GetPrintEnabled() const { return frame_->IsPrintEnabled(); }

void TfrmPreviewer::SetPrintEnabled(bool on) { frame_->SetPrintEnabled(on); }

}  // namespace previewer
