/*
 * Prints a job copy by copy, each as a printer document of its own with its own pass over the
 * file. When something fails, PrintCopies leaves by return or exception without ending the current
 * document. PrintDocument then finds the printer still printing and aborts, so Printing() is the
 * signal between the two.
 */
#include "engine/output/print_driver.h"

#include "engine/drawing/printer.h"
#include "engine/layout/file_pass.h"
#include "engine/output/printer_metrics.h"
#include "engine/text/str_funcs.h"

namespace engine {
namespace {

void ShowFailure(Host& host, const std::exception& error) {
  host.ShowMessage(error.what(), "Error Printing Document!", MessageButtons::kOk);
}

PageGeometry SetUpPrinter(const OutputJob& job) {
  Printer& printer = job.printer;
  if (printer.SupportsOrientation()) printer.SetOrientation(job.print.PaperOrientation);
  if (job.print.PaperBin != 0) printer.SetPrinterBin(job.print.PaperBin);
  const PageGeometry page = ReadPrinterGeometry(printer, job.print.PaperOrientation, job.host);
  try {
    // The loop in PrintCopies makes the copies; a printer set to 3 as well would turn 3 into 9.
    if (printer.SupportsCopies()) printer.SetCopies(1);
  } catch (const PrinterError&) {
    job.host.ShowMessage(R"(#1# Error checking "Copies" capability of printer)", "Error",
                         MessageButtons::kOkCancel);
  }
  return page;
}

void StartPage(const OutputJob& job) {
  try {
    if (job.printer.Printing()) job.printer.NewPage();
  } catch (const PrinterError&) {
    // A failed page change only beeps, and the pass goes on.
    job.host.Beep();
  }
}

// Leaves a job open only when it went wrong.
void PrintCopies(const OutputJob& job) {
  const std::string title =
      StrIsBlank(job.print.JobTitle) ? "Quillmar -- " + job.path : job.print.JobTitle;
  const PageGeometry page = SetUpPrinter(job);
  // Spans the passes of all copies, so the gauge fills once and not once per copy.
  const JobGauge gauge(job.gauge, job.print.CopyCount);

  for (int copy = 0; copy < job.print.CopyCount; ++copy) {
    job.printer.BeginDoc(title);
    const auto canvas = job.printer.MakeCanvas();
    PassPlan plan = job.PlanFor(*canvas, page);
    plan.new_page = [&job] { StartPage(job); };
    if (RunFilePass(plan, job.path).result != PassResult::kComplete) return;
    job.printer.EndDoc();

    // The passes over a short document end before events are ever due.
    job.host.RunEvents();
    // The copy just printed has been ended, so a stop here drops the remaining copies and leaves
    // nothing to abort.
    if (job.status.StopRequested) return;
  }
}

}  // namespace

void PrintDocument(const OutputJob& job) {
  try {
    PrintCopies(job);
  } catch (const std::exception& error) {
    ShowFailure(job.host, error);
  }

  if (!job.printer.Printing()) return;
  try {
    job.printer.Abort();
    job.host.ShowMessage(R"(#2# "Status"=False... Printing aborted!)", "Error",
                         MessageButtons::kOkCancel);
  } catch (const std::exception& error) {
    ShowFailure(job.host, error);
  }
}

}  // namespace engine
