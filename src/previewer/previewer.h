#pragma once

#include <memory>
#include <string>

#include "previewer/automation_link.h"
#include "previewer/model/command_line.h"
#include "previewer/model/document.h"
#include "previewer/settings.h"

namespace previewer {

class MainFrame;
class TfrmAbout;
class TfrmLoading;
class Workspace;
enum class Command;

// The previewer as `main` and automation clients see it: its start-up, its end, and the way to
// everything between.
//
// It begins as a hidden window and nothing else. Its first showing, the first activation, reads
// the settings, acts on the command line, makes the Workspace and loads the first document. The
// destructor deletes the files that are to go and writes the settings back.
class TfrmPreviewer final : public PreviewerControl {
 public:
  // `server` must outlive the previewer.
  TfrmPreviewer(Parameters parameters, AutomationServerLink& server);
  TfrmPreviewer(const TfrmPreviewer&) = delete;
  TfrmPreviewer& operator=(const TfrmPreviewer&) = delete;
  ~TfrmPreviewer() override;

  HWND MainWindow() const override;
  SpoolerPrinter& Printer() override { return *printer_; }
  std::string DocumentPath() const override;
  void SetVisible(bool visible) override;
  engine::tRenderer* Renderer() override;
  TfrmPrintWindow* PrintWindow() override;
  bool IsBusy() const override;

  void StoreDocument(const std::string& path, bool delete_afterwards) override;
  bool LoadFile() override;
  void DoPrint() override;
  int MakePDF(const std::string& path) override;
  void QuitQuillmar() override;

  int TotalPages() const override;
  int ShownPage() const override;
  void SetPageText(const std::string& text) override;
  std::string ZoomText() const override;
  void SetZoomText(const std::string& text) override;
  int ScrollPosition(ScrollAxis axis) const override;
  void SetScrollPosition(ScrollAxis axis, int position) override;

  bool GetCloseAfterPrint() const override { return CloseAfterPrint; }
  void SetCloseAfterPrint(bool on) override { CloseAfterPrint = on; }
  bool GetPrintEnabled() const override;
  void SetPrintEnabled(bool on) override;

 private:
  // Start-up, in previewer_start.cpp.
  void FormActivate();
  void ReadSettings();
  void Register();
  bool ShowFirstDocument();
  void ViewHelp() const;

  void Execute(Command command);
  void QuitApplication();

  AutomationServerLink& server_;
  CommandLine command_line_;
  Settings settings_;
  Document first_document_;  // Until the workspace takes it.
  bool starting_ = false;
  bool CloseAfterPrint = false;

  std::unique_ptr<SpoolerPrinter> printer_;
  std::unique_ptr<MainFrame> frame_;
  std::unique_ptr<TfrmAbout> frmAbout;
  std::unique_ptr<TfrmLoading> frmLoading;  // Null before the first activation.
  std::unique_ptr<Workspace> workspace_;    // Likewise, and after one that failed.
};

}  // namespace previewer
