// The half of the print options window that chooses the printer and runs the print dialog.
#include <algorithm>
#include <limits>
#include <utility>

#include "base/scope_guard.h"
#include "engine/drawing/run_state.h"
#include "previewer/gdi/spooler_printer.h"
#include "previewer/print_options/print_options_resources.h"
#include "previewer/print_options/print_options_window.h"
#include "win32/message_box.h"

namespace previewer {

void TfrmPrintWindow::CheckPrinters() {
  if (!printer_.HasPrinters()) {
    // The flag belongs to the engine, not to this window, and the exchange sets it while testing
    // it, so the warning appears once.
    if (std::exchange(engine::NoPrinterWarned, true)) return;
    win32::ShowMessage(
        "Quillmar could not find any installed printers\r\nPrint Preview may not be stable",
        "No Printers Installed");
    return;
  }

  // The default printer, or else the first, unless an automation client has chosen another.
  const int current = printer_.PrinterIndex();
  // Tried for its failure alone, which tells the user that no default printer can be selected.
  // Whatever the outcome, the index remembered above is put back afterwards.
  try {
    printer_.SelectDefaultPrinter();
  } catch (const engine::PrinterError& failure) {
    win32::ShowMessage(failure.what(), "Error Selecting Default Printer");
  }
  printer_.SetPrinterIndex(current);
}

void TfrmPrintWindow::ShowPrinters() {
  // First, so that the names and the selected index below come from the same fresh list.
  printer_.Refresh();
  const win32::Control list = Item(IDC_PRINTER_LIST);
  list.SetItems(printer_.Printers());
  list.SelectIndex(printer_.PrinterIndex());
  ShowPrinterDetails();
}

void TfrmPrintWindow::ShowPrinterDetails() {
  Item(IDC_PRINTER_DETAILS).SetText(Item(IDC_PRINTER_LIST).Text() + ":" + printer_.PrinterName());
}

void TfrmPrintWindow::cboPrinterNameChange() {
  const win32::Control list = Item(IDC_PRINTER_LIST);
  host_.RunIfIdle([&](engine::tRenderer&) {
    try {
      printer_.SetPrinterIndex(list.SelectedIndex());
      // Set after the selection has succeeded; a printer that could not be selected leaves the
      // layout as it was.
      layout_changed_ = true;
    } catch (const std::exception& failure) {
      win32::ShowMessage(failure.what(), "Error Selecting Printer");
    }
  });
  // Puts the list back to the printer really in use, when the selection failed or the job was not
  // run because the previewer was busy.
  list.SelectIndex(printer_.PrinterIndex());
  ShowPrinterDetails();
}

void TfrmPrintWindow::prtSetupClick() {
  Item(IDC_PRINTER_SETUP).SetEnabled(false);
  // A guard, because there are two ways out: the early return below and the normal end. Both
  // enable the button again and move the focus to OK.
  const base::ScopeExit enable([this] {
    Item(IDC_PRINTER_SETUP).SetEnabled(true);
    FocusItem(IDOK);
  });
  if (!OfferCopies()) return;
  try {
    RunPrintDialog();
  } catch (const std::exception& failure) {
    win32::ShowMessage(failure.what(), "Error Changing Printer Settings");
  }
  ShowPrinters();
}

// The print dialog takes its number of copies from the printer. False when it is not to be run.
bool TfrmPrintWindow::OfferCopies() {
  // A PrinterError is reported and the dialog still runs, as the number of copies can be set
  // there. Any other standard exception calls the dialog off.
  try {
    if (printer_.SupportsCopies()) {
      printer_.SetCopies(Copies());
    } else if (Copies() > 1) {
      win32::ShowMessage("Printer does not support Multiple Copies", "Error");
    }
  } catch (const engine::PrinterError& failure) {
    win32::ShowMessage(std::string("Error setting number of copies:\r\n") + failure.what(),
                       "Error");
  } catch (const std::exception& failure) {
    win32::ShowMessage(std::string("Error opening printer setup dialog box:\r\n") + failure.what(),
                       "Cannot open Printer Setup");
    return false;
  }
  return true;
}

void TfrmPrintWindow::RunPrintDialog() {
  // The dialog holds pages in 16 bits. No pages gives 1, so the range stays valid, and 70000 pages
  // give 65534.
  const auto last_page = static_cast<WORD>(
      std::clamp<int>(host_.TotalPages(), 1, std::numeric_limits<WORD>::max() - 1));
  PRINTDLGA dialog{.lStructSize = sizeof dialog,
                   .hwndOwner = handle(),
                   .Flags = PD_ALLPAGES | PD_NOSELECTION,
                   .nFromPage = 1,
                   .nToPage = last_page,
                   .nMinPage = 1,
                   .nMaxPage = last_page,
                   .nCopies = static_cast<WORD>(Copies())};
  // Asked beforehand, because the user can switch to another printer in the dialog and the answer
  // may then differ.
  const bool offered_copies = printer_.SupportsCopies();
  // Dropped before the dialog runs, so cancelling it also clears an earlier range. The renderer
  // learns of either result when OK calls ApplyOptions.
  range_ = {};
  if (!printer_.RunPrintDialog(dialog)) return;

  layout_changed_ = true;
  range_ = {(dialog.Flags & PD_PAGENUMS) != 0, dialog.nFromPage, dialog.nToPage};
  // If the printer was not offered the copies, a returned 1 says nothing about the user's wish: a
  // box showing 3 keeps 3, while a returned 2 replaces it.
  if (offered_copies || dialog.nCopies > 1) SetCopies(dialog.nCopies);
}

}  // namespace previewer
