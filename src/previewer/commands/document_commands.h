#pragma once

#include <string>

#include "previewer/dialogs/open_document_window.h"
#include "previewer/main_window/main_frame.h"
#include "previewer/model/viewer.h"
#include "previewer/settings.h"

namespace previewer {

// The commands that choose, fetch, reload and edit the document.
class DocumentCommands {
 public:
  DocumentCommands(MainFrame& frame, Viewer& viewer, LoadingProgress& loading, Settings& settings)
      : frame_(frame), viewer_(viewer), loading_(loading), settings_(settings) {}

  // Loads the stored document: asks for one when there is none, and fetches a web address.
  bool LoadFile();

  // These two leave the shown document as it is unless another one loads.
  void OpenFile();
  bool LoadFromWeb(const std::string& url);

  void Refresh();
  void ModifyReportClick();

 private:
  bool AskAndOpen(bool delete_afterwards);

  MainFrame& frame_;
  Viewer& viewer_;
  LoadingProgress& loading_;
  Settings& settings_;
  TfrmOpenDocument frmOpenDocument;
};

}  // namespace previewer
