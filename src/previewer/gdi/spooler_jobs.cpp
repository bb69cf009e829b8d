/*
 * Carries a print job from BeginDoc through NewPage to EndDoc or Abort, on the context that
 * Connect supplies. While printing_ is set, Disconnect throws, so each ending clears the flag
 * before it disconnects.
 */
#include <memory>

#include "base/scope_guard.h"
#include "previewer/gdi/canvas_wrapper.h"
#include "previewer/gdi/spooler_printer.h"
#include "win32/error.h"

namespace previewer {
namespace {

// The spooler's calls report failure by a result of 0 or less.
void Check(int result, const std::string& what) {
  if (result > 0) return;
  const DWORD error = GetLastError();
  throw engine::PrinterError(error == 0 ? what : what + " " + win32::ErrorText(error));
}

}  // namespace

SpoolerPrinter::~SpoolerPrinter() {
  if (printing_) AbortDoc(dc_.get());
}

void SpoolerPrinter::BeginDoc(const std::string& title) {
  // Refuses a second job, and makes Connect build a context from the current settings.
  Disconnect();
  HDC dc = Connect();
  const DOCINFOA job = {sizeof(job), title.c_str()};
  // Clears any older error code, which Check would otherwise add to its message.
  SetLastError(0);
  Check(StartDocA(dc, &job), "The print job could not be started.");
  // Must be set before the guard can run, because Abort does nothing without it.
  printing_ = true;
  base::ScopeExit give_up([this] { Abort(); });
  Check(StartPage(dc), "The first page could not be started.");
  give_up.Dismiss();
}

void SpoolerPrinter::NewPage() {
  EndCurrentPage();
  Check(StartPage(dc_.get()), "The next page could not be started.");
}

void SpoolerPrinter::EndDoc() {
  // If the last page or the job itself cannot be finished, the whole job is aborted and the
  // printer is free again.
  base::ScopeExit give_up([this] { Abort(); });
  EndCurrentPage();
  Check(::EndDoc(dc_.get()), "The print job could not be finished.");
  give_up.Dismiss();
  printing_ = false;
  Disconnect();
}

void SpoolerPrinter::Abort() {
  if (!printing_) return;
  AbortDoc(dc_.get());
  printing_ = false;
  Disconnect();
}

void SpoolerPrinter::EndCurrentPage() {
  if (!printing_) throw engine::PrinterError("No print job is open.");
  SetLastError(0);
  Check(EndPage(dc_.get()), "The page could not be printed.");
}

bool SpoolerPrinter::Printing() const { return printing_; }

std::unique_ptr<engine::TRenderingCanvas> SpoolerPrinter::MakeCanvas() {
  return std::make_unique<tCanvasWrapper>(canvas_);
}

}  // namespace previewer
