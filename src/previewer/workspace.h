#pragma once

#include "previewer/commands/document_commands.h"
#include "previewer/commands/find_commands.h"
#include "previewer/commands/save_commands.h"
#include "previewer/dialogs/loading_window.h"
#include "previewer/engine_host.h"
#include "previewer/gdi/screen_text_metrics.h"
#include "previewer/gdi/spooler_printer.h"
#include "previewer/print_options/print_options_window.h"

namespace previewer {

// All that comes into being with the previewer's first activation: the renderer, the viewer, the
// other windows and the commands. It wires them together and sends each command to its place.
class Workspace final : private AnnotationHost, private PrintOptionsHost {
 public:
  // The arguments must outlive the workspace.
  Workspace(MainFrame& frame, TfrmLoading& loading, SpoolerPrinter& printer, Settings& settings,
            const AutomationServerLink& server);
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;
  ~Workspace() override;

  // Unless the command only moves the view, the viewer must be idle.
  void Execute(Command command);

  // Leaves the controls as it found them, whatever happens.
  void Print();

  Viewer& viewer() { return viewer_; }
  TfrmPrintWindow& print_window() { return frmPrintWindow; }
  DocumentCommands& documents() { return documents_; }
  SaveCommands& saves() { return saves_; }

 private:
  void MoveView(Command command);
  void UseDocument(Command command);
  void Annotate(Command command);
  void Debug(Command command);

  void RunIfIdle(const std::function<void(engine::tRenderer&)>& job) override;
  int ShownPage() const override { return viewer_.ShownPage(); }
  int TotalPages() const override { return viewer_.TotalPages(); }
  void Refresh() override { documents_.Refresh(); }
  void InvalidatePage() override { frame_.page().Invalidate(); }
  void ShowWithNewOptions() override;
  void ShowPreviewer() override { frame_.Show(); }

  MainFrame& frame_;
  TfrmLoading& loading_;
  SpoolerPrinter& printer_;
  Settings& settings_;
  const AutomationServerLink& server_;

  // Before the renderer, because only the first of the two tells of a missing printer.
  TfrmPrintWindow frmPrintWindow;
  EngineHost host_;
  ScreenTextMetrics text_metrics_;
  engine::tRenderer renderer_;
  Viewer viewer_;

  AnnotationTools tools_;
  DocumentCommands documents_;
  FindCommands finds_;
  SaveCommands saves_;
};

}  // namespace previewer
