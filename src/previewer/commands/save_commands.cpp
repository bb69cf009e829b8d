/*
 * Writes the document out as text, PDF or picture, each command asking for a name first and ending
 * quietly if the user cancels. AskForName updates the folder and name passed to it, which is how
 * the next request starts from the last choice. The PDF and picture commands then try to start a
 * program that shows the result, whereas MakePDF does its work without any dialog.
 */
#include "previewer/commands/save_commands.h"

#include "base/ascii.h"
#include "base/whole_file.h"
#include "engine/pictures/codecs.h"
#include "previewer/model/names.h"
#include "win32/error.h"
#include "win32/message_box.h"
#include "win32/shell.h"

namespace previewer {
namespace {

constexpr int kPdfNotWritten = 3;

// Result 3 adds the question about the open PDF to the renderer's reason; a result of 5, say,
// gives just "Error #5 while producing PDF Document" and the reason.
std::string PdfFailureText(int result) {
  std::string reason = engine::LastErrorText;
  // A NUL inside the text would end a Windows string early and hide what follows it.
  std::erase(reason, '\0');
  const std::string error = "Error #" + std::to_string(result) + " while producing PDF Document";
  if (result != kPdfNotWritten) return error + "\r\n" + reason;
  return " " + error + ".\r\n" + reason +
         "\r\n\r\n Is the destination PDF still open in Acrobat Reader?";
}

// The file is saved whether or not the system has a program that shows it.
void TryToShow(const std::function<void()>& start_program) {
  // Just win32::Error is swallowed; any other exception goes on to the caller.
  try {
    start_program();
  } catch (const win32::Error&) {  // NOLINT(bugprone-empty-catch)
  }
}

}  // namespace

void SaveCommands::SaveAs() {
  if (!AskForName({"Save File As...", "Ascii Text File (*.TXT)|*.TXT", "TXT"}, settings_.TxtDir,
                  TxtFileName)) {
    return;
  }
  try {
    // The document's own file is copied byte for byte, so the text saved is the source and not the
    // page as laid out.
    base::CopyWholeFile(viewer_.document().DocPath(), TxtFileName);
    win32::ShowMessage("File Saved", "");
  } catch (const base::FileError&) {
    win32::ShowMessage("Error Saving File!", "");
  }
}

void SaveCommands::SaveAsPDF() {
  if (!AskForName({"Save PDF As...", "Portable Document Format (*.PDF)|*.PDF", "PDF"},
                  settings_.PdfDir, PdfFileName)) {
    return;
  }
  try {
    // A result of 0 means success; any other value is an error number for the message.
    if (const int result = MakePDF(PdfFileName)) {
      win32::ShowMessage(PdfFailureText(result), "Error Producing PDF Document!");
    } else {
      TryToShow([this] { win32::ShellOpen(PdfFileName, GetDesktopWindow()); });
    }
  } catch (const std::exception& error) {
    win32::ShowMessage(error.what(), "Error Creating PDF");
  }
}

void SaveCommands::SaveAsGraphic() {
  if (!AskForName({"Save Web Graphic As...",
                   "JPEG Image (*.JPG)|*.JPG;*.JPEG|Bitmap Image (*.BMP)|*.BMP", "JPG"},
                  settings_.GraphicDir, GraphicFileName)) {
    return;
  }
  const MemoryBitmap& page = frame_.page().PageBitmap();
  // The ending of the chosen name decides the format, not the filter picked in the dialog:
  // "page.bmp" becomes a bitmap, and every other name a JPEG.
  if (base::EndsWithIgnoreCase(GraphicFileName, ".BMP")) {
    base::ReplaceWholeFile(GraphicFileName, engine::EncodeBmp(page.ToPicture()));
  } else {
    try {
      base::ReplaceWholeFile(GraphicFileName, engine::EncodeJpeg(page.ToPicture()));
    } catch (const std::exception&) {
      win32::ShowMessage("Error Saving file", "", MB_OKCANCEL);
      return;
    }
  }
  TryToShow([this] { win32::ShellStart("pbrush.exe", GraphicFileName); });
}

int SaveCommands::MakePDF(const std::string& path) {
  int result = 0;
  // The job writes its result into a local variable by reference, so RunJob must have finished it
  // before returning.
  viewer_.RunJob([&] { result = viewer_.renderer().MakePDF(&loading_.Gauge(), path); });
  return result;
}

// Both references are changed only after a choice, so cancelling keeps the earlier folder and
// name. They change before anything is written, so a save that fails still offers the same name
// next time.
bool SaveCommands::AskForName(FileRequest request, std::string& folder,
                              std::string& file_name) const {
  request.folder = folder;
  request.file_name = file_name;
  const std::optional<std::string> chosen = AskForFileToSave(frame_.handle(), request);
  if (!chosen) return false;
  file_name = *chosen;
  folder = FolderOfPath(file_name);
  return true;
}

}  // namespace previewer
