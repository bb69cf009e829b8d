#pragma once

#include <string>

#include "previewer/dialogs/file_dialogs.h"
#include "previewer/main_window/main_frame.h"
#include "previewer/model/viewer.h"
#include "previewer/settings.h"

namespace previewer {

// Saves the document's text, its PDF, or a picture of the shown page. Each offers its own last
// folder and name again, and replaces an existing file whole or not at all.
class SaveCommands {
 public:
  SaveCommands(MainFrame& frame, Viewer& viewer, LoadingProgress& loading, Settings& settings)
      : frame_(frame), viewer_(viewer), loading_(loading), settings_(settings) {}

  void SaveAs();
  void SaveAsPDF();
  void SaveAsGraphic();

  // Asks and shows nothing, and returns the renderer's result code.
  int MakePDF(const std::string& path);

 private:
  bool AskForName(FileRequest request, std::string& folder, std::string& file_name) const;

  MainFrame& frame_;
  Viewer& viewer_;
  LoadingProgress& loading_;
  Settings& settings_;
  std::string TxtFileName;
  std::string PdfFileName;
  std::string GraphicFileName;
};

}  // namespace previewer
