// The previewer's first activation.
#include <new>
#include <utility>

#include "base/ascii.h"
#include "base/file_system.h"
#include "base/scope_guard.h"
#include "previewer/previewer.h"
#include "previewer/workspace.h"
#include "win32/module.h"
#include "win32/registry_access.h"
#include "win32/shell.h"

namespace previewer {
namespace {

constexpr const char* kHelpFile = "QUILLMAR.TXT";

std::string HelpPath() { return win32::ProgramFolder() + kHelpFile; }

void ShowStartFailure(const std::exception& error) {
  // FormActivate catches the common base class, so the kind of failure is found again here by its
  // dynamic type.
  const bool exhausted = dynamic_cast<const OutOfResources*>(&error) != nullptr ||
                         dynamic_cast<const std::bad_alloc*>(&error) != nullptr;
  const std::string what =
      exhausted ? "Ran out of resources while loading Quillmar" : "Error Loading Quillmar";
  win32::ShowMessage(what + "\r\n" + error.what(), "Error", MB_OKCANCEL);
}

}  // namespace

void TfrmPreviewer::FormActivate() {
  bool loaded = false;
  try {
    // Declared before `starting`, hence destroyed after it: postponed commands run once starting_
    // is false again, or Execute would postpone them anew. This holds on the early return and on
    // an exception too.
    const base::ScopeExit run_postponed([this] { frame_->BecameIdle(); });
    const base::ScopedValue starting(starting_, true);
    frmLoading = std::make_unique<TfrmLoading>(frame_->handle());
    Register();
    // Settings have not been read at this point, so the destructor's WriteBack writes nothing in
    // such a run.
    if (command_line_.only_registers) return QuitApplication();

    frmLoading->SetMessage("Initializing.");
    // Before the workspace is made, because its viewer starts with the zoom from settings_.
    ReadSettings();
    frmLoading->SetMessage("Initializing...");
    workspace_ = std::make_unique<Workspace>(*frame_, *frmLoading, *printer_, settings_, server_);
    frmLoading->SetMessage("Initializing......");
    loaded = ShowFirstDocument();
  } catch (const std::exception& error) {
    ShowStartFailure(error);
    return QuitApplication();
  }

  // Outside the try block, where starting_ is cleared: with CloseAfterPrint set, DoPrint calls
  // QuitQuillmar, which would merely postpone itself while busy.
  if (loaded && command_line_.PrintSwitch) DoPrint();

  // A client can still give another document, and F5 tries a web address again.
  const bool of_use = loaded || server_.StartedForClient() || IsWebAddress(DocumentPath());
  // With the print switch alone the program ends after printing; with the preview switch as well
  // it stays open. A local file that fails to load, with no client, ends it too.
  if (!of_use || (command_line_.PrintSwitch && !command_line_.PreviewSwitch)) QuitApplication();
}

void TfrmPreviewer::Register() {
  for (const Registration request : command_line_.registrations) {
    const bool registering = request == Registration::kRegister;
    const bool done = registering ? server_.Register() : server_.Unregister();
    const std::string action = registering ? "Register Server " : "Unregister Server ";
    win32::ShowMessage(action + (done ? "Successfull!" : "Not Successfull!"), "");
  }
}

void TfrmPreviewer::ReadSettings() {
  try {
    // On failure the start goes on with the values read so far, and WriteBack will leave the
    // registry untouched.
    settings_.Read();
  } catch (const win32::ERegistryException& error) {
    win32::ShowUnhandledError(error);
  }
  MainMenu& menu = frame_->menu();
  menu.SetVisible({Command::mnuOpenFile, Command::mnuSaveAs, Command::mnuSaveAsGraphic},
                  !settings_.no_open_or_save);
  // No help command without the help file, nor when the document is that file. The path still
  // comes from first_document_, as there is no workspace yet.
  menu.SetVisible(
      {Command::mnuDocumentation},
      base::FileExists(HelpPath()) && !base::ContainsIgnoreCase(DocumentPath(), kHelpFile));
}

bool TfrmPreviewer::ShowFirstDocument() {
  // Leaves an empty document behind, so that the destructor's clean-up does not concern files the
  // viewer now holds.
  workspace_->viewer().Store(std::exchange(first_document_, {}));
  frmLoading->Hide();
  frame_->Show();
  // Asking for a document would keep a client waiting that is about to give one.
  if (DocumentPath().empty() && server_.StartedForClient()) return false;
  return LoadFile();
}

void TfrmPreviewer::ViewHelp() const {
  win32::ShellStart(win32::ModulePath(), HelpPath(), win32::ProgramFolder());
}

}  // namespace previewer
