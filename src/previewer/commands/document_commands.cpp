/*
 * Turns the user's wish to open, reload or edit a document into calls on the viewer. A path comes
 * from the stored document or from the open dialog, and a web address takes a detour through a
 * fetch into a temporary file before the viewer opens it. The bool results say whether a document
 * was loaded, and callers use them to decide whether to keep the folder that the user browsed to.
 */
#include "previewer/commands/document_commands.h"

#include <optional>

#include "base/environment.h"
#include "previewer/commands/web_fetch.h"
#include "previewer/model/form_feeds.h"
#include "previewer/model/names.h"
#include "win32/message_box.h"
#include "win32/shell.h"

namespace previewer {

bool DocumentCommands::LoadFile() {
  const Document document = viewer_.document();
  // With no path stored, the document's delete flag still applies and passes to the file that the
  // user picks.
  if (document.DocPath().empty()) return AskAndOpen(document.DeleteDocument());
  if (!IsWebAddress(document.DocPath())) return viewer_.LoadFile();
  frmOpenDocument.ChosenPath = document.DocPath();
  return LoadFromWeb(document.DocPath());
}

void DocumentCommands::OpenFile() {
  // A fetched document lies in a temporary file, whose folder is of no use as the next starting
  // folder.
  if (AskAndOpen(/*delete_afterwards=*/false) && !viewer_.document().IsFetched()) {
    settings_.OpenDir = FolderOfPath(viewer_.document().DocPath());
  }
}

bool DocumentCommands::AskAndOpen(bool delete_afterwards) {
  // Browsing changes the current folder, on which the shown document's path may depend.
  const std::string shown_folder = base::FullPath(".");

  bool opened = false;
  if (const auto path = frmOpenDocument.Execute(frame_.handle(), settings_.OpenDir)) {
    opened = IsWebAddress(*path) ? LoadFromWeb(*path) : viewer_.Open({*path, delete_afterwards});
  }
  // Reached after a cancelled dialog as well as a failed load; after a success the browsed folder
  // stays current.
  if (!opened) SetCurrentDirectoryA(shown_folder.c_str());
  return opened;
}

bool DocumentCommands::LoadFromWeb(const std::string& url) {
  // Running the events lets the user's input arrive during the transfer. Commands that end the
  // program are postponed meanwhile, so finding one waiting is the sign to stop; Escape counts
  // only if the settings make it an exit key.
  const auto go_on = [this] {
    viewer_.renderer().host().RunEvents();
    return !frame_.IsPostponed(Command::mnuExit) && !frame_.IsPostponed(Command::kCloseWindow) &&
           !(settings_.ExitOnEsc && frame_.IsPostponed(Command::kEscape));
  };
  bool loaded = false;
  viewer_.RunJob([&] {
    loading_.Loading();
    const std::optional<std::string> path = FetchFromWeb(url, go_on);
    if (!path) return loading_.Hide();
    loaded = viewer_.Open(Document::Fetched(*path));
  });
  return loaded;
}

void DocumentCommands::Refresh() {
  if (viewer_.document().IsFile()) {
    viewer_.Refresh();
  } else {
    LoadFile();
  }
}

// An error while converting is shown but does not stop the editor from starting. The conversion
// comes first, so that Notepad reads its result.
void DocumentCommands::ModifyReportClick() {
  if (!viewer_.document().IsFile()) return;
  try {
    ConvertFormFeeds(viewer_.renderer());
  } catch (const std::exception& error) {
    win32::ShowMessage(error.what(), "Error Editing Report");
  }
  win32::ShellStart("Notepad.exe", base::FullPath(viewer_.document().DocPath()));
}

}  // namespace previewer
