#pragma once

#include "previewer/dialogs/find_window.h"
#include "previewer/main_window/main_frame.h"
#include "previewer/model/viewer.h"

namespace previewer {

// Find and Find Again. The viewer's page count is also the search, so the hits follow every change
// of the layout by themselves.
class FindCommands {
 public:
  FindCommands(MainFrame& frame, Viewer& viewer) : frame_(frame), viewer_(viewer) {}

  void FindDialog();
  void FindNext();

 private:
  void Search();
  bool DocumentOpens();

  MainFrame& frame_;
  Viewer& viewer_;
  TfrmFind frmFind;
};

}  // namespace previewer
