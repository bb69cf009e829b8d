#pragma once

#include <string>

#include "win32/windows_api.h"

namespace engine {
class tRenderer;
}

namespace previewer {

class SpoolerPrinter;

// What the print options window needs of the main window.
class PrintOptionsHost {
 public:
  virtual ~PrintOptionsHost() = default;

  // A pass is running, so the renderer and the printer must be left alone.
  virtual bool IsBusy() const = 0;
  virtual int TotalPages() const = 0;

  // The options have changed: reads the printer's metrics again, counts the pages, lays out the
  // sheet, shows the previewer and renders the shown page.
  virtual void ShowWithNewOptions() = 0;
  virtual void ShowPreviewer() = 0;
};

// The modeless window behind File > Print Setup. It is created hidden.
class TfrmPrintWindow {
 public:
  // Makes the system's default printer current, or tells the user that there is none.
  TfrmPrintWindow(HWND owner, PrintOptionsHost& host, SpoolerPrinter& printer);

  void SetRenderer(engine::tRenderer& renderer);

  // Takes over the sizes and the colour mode of the document that the renderer has just loaded.
  // The page range is dropped, here and in the renderer, when `path` is another document.
  void DocumentLoaded(const std::string& path);

  void Show();
  void Hide();
  bool IsVisible() const;

  int Copies() const;
  void SetCopies(int copies);
};

}  // namespace previewer
