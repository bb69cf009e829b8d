#pragma once

#include <string>

namespace previewer {

// What the previewer keeps in the registry from one run to the next.
struct Settings {
  // Takes over the values that are there, and sets engine::BoxCharsAsLines. Throws
  // win32::ERegistryException at a value that is no text.
  void Read();

  // Does nothing unless Read has succeeded, and reports no failure.
  void WriteBack() const noexcept;

  int ZoomPercent = 75;
  std::string TxtDir;
  std::string PdfDir;
  std::string GraphicDir;
  std::string OpenDir;
  bool ExitOnEsc = true;
  bool no_open_or_save = false;  // set for the whole machine by its administrator

 private:
  bool read_ = false;
};

}  // namespace previewer
