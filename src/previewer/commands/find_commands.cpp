/*
 * Runs the Find dialog and moves between the pages with hits. The search text lives in the
 * renderer, and a recount by the viewer produces the results that both commands read, so Search
 * must recount before it looks at them. Find Again works from the page now shown and keeps no
 * position of its own.
 */
#include "previewer/commands/find_commands.h"

#include "base/file_system.h"
#include "engine/text/str_funcs.h"
#include "win32/error.h"
#include "win32/message_box.h"

namespace previewer {

void FindCommands::FindDialog() {
  // Noted before the dialog runs, because the dialog is given the renderer that holds the search
  // text.
  const bool was_searching = !engine::StrIsBlank(viewer_.renderer().SearchText);
  bool confirmed = false;
  try {
    confirmed = frmFind.Execute(frame_.handle(), viewer_.renderer());
  } catch (const win32::Error&) {
    win32::ShowMessage("Error Creating \"Find\" Window", "Error", MB_OKCANCEL);
    return;
  }
  if (confirmed) return Search();
  if (was_searching) viewer_.Recount();
  frame_.ShowStatus("");
}

void FindCommands::FindNext() {
  // The search does not wrap round: with hits on pages 2 and 5, page 3 leads to 5, and page 5
  // leads to the message.
  if (const auto page = viewer_.search_results().PageAfter(viewer_.ShownPage())) {
    return viewer_.GoToPage(*page);
  }
  win32::ShowMessage("No more occurances were found!",
                     "Search For \"" + viewer_.renderer().SearchText + "\"");
}

void FindCommands::Search() {
  // A blank text skips the file check and goes straight to the recount.
  if (!engine::StrIsBlank(viewer_.renderer().SearchText) && !DocumentOpens()) return;
  viewer_.Recount();
  const SearchResults& results = viewer_.search_results();
  frame_.ShowStatus(results.Summary());
  if (results.FindPages.empty()) {
    win32::ShowMessage("String not found!", "");
    return;
  }
  frame_.menu().SetEnabled({Command::mnuAgain}, true);
  viewer_.GoToPage(results.FindPages.front());
}

// A document that does not open is given up.
bool FindCommands::DocumentOpens() {
  // A copy, because Store replaces the document while the message has to name the old path. The
  // file is opened just as a test, and the result is dropped.
  const std::string path = viewer_.document().DocPath();
  try {
    base::Files().Open(path, base::OpenMode::kRead);
    return true;
  } catch (const base::FileError&) {
    win32::ShowMessage("Cannot Open File", "Error opening \"" + path + "\"");
    viewer_.Store({});
    return false;
  }
}

}  // namespace previewer
