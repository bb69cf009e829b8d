#pragma once

#include <functional>
#include <string>

#include "win32/dialog.h"
#include "win32/handles.h"

namespace engine {
class tRenderer;
}

namespace previewer {

class SpoolerPrinter;

// What the print options window needs of the main window.
class PrintOptionsHost {
 public:
  virtual ~PrintOptionsHost() = default;

  // Runs `job` with the previewer busy, so that nothing else uses the renderer or the printer
  // meanwhile. Does nothing before the first activation, or when busy already.
  virtual void RunIfIdle(const std::function<void(engine::tRenderer&)>& job) = 0;
  virtual int TotalPages() const = 0;

  // The options have changed: reads the printer's metrics again, counts the pages, lays out the
  // sheet, shows the previewer and renders the shown page.
  virtual void ShowWithNewOptions() = 0;
  virtual void ShowPreviewer() = 0;
};

// The modeless window behind File > Print Setup. It is created hidden. The printer and the two
// faces change as soon as they are chosen; all else waits for OK.
class TfrmPrintWindow final : public win32::Dialog {
 public:
  // Tells the user when there is no printer, or no default one.
  TfrmPrintWindow(HWND owner, PrintOptionsHost& host, SpoolerPrinter& printer);

  // Takes over the sizes and the colour mode of the document that the renderer has just loaded.
  // The page range is dropped, here and in the renderer, when that is another document.
  void DocumentLoaded(engine::tRenderer& renderer);

  void Show();
  void Hide() { SetVisible(false); }

  int Copies() const;
  void SetCopies(int copies);

 private:
  struct PageRange {
    bool on = false;
    int from = 0;
    int to = 0;
  };

  void OnInit() override;
  std::optional<LRESULT> OnMessage(const win32::Message& message) override;
  void OnCommand(int id, int code) override;

  void CheckPrinters();
  void ShowPrinters();
  void ShowPrinterDetails();
  void cboPrinterNameChange();
  void prtSetupClick();
  bool OfferCopies();
  void RunPrintDialog();
  void PickFace(int button, std::string& face, win32::UniqueFont& button_font);
  void PickCPIFontClick(engine::tRenderer& renderer);
  void cmdOkClick(engine::tRenderer& renderer);
  void ApplyOptions(engine::tRenderer& renderer);
  void CancelClick();

  PrintOptionsHost& host_;
  SpoolerPrinter& printer_;
  std::string document_;
  PageRange range_;
  bool layout_changed_ = false;  // By a choice that Cancel does not take back.
  win32::UniqueFont fixed_font_;
  win32::UniqueFont proportional_font_;
};

}  // namespace previewer
