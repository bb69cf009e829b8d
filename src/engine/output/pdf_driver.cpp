/*
 * Renders a document into a PDF and turns each outcome into a result code. ExportPdf creates the
 * PDF maker, Render sets it up and runs one pass, and Finish ends or aborts the document according
 * to Render's result. Exceptions are caught at each of these stages, so that the code tells which
 * one failed.
 */
#include "engine/output/pdf_driver.h"

#include <cstdlib>

#include "engine/layout/file_pass.h"
#include "engine/pdf/pdf_maker.h"

namespace engine {
namespace {

PdfResult Fail(PdfResult result, std::string_view text) {
  LastErrorText = text;
  return result;
}

void SetUp(tPDFMaker& maker, const PrintOptions& print, const std::string& file_name) {
  maker.SetFileName(file_name);
  maker.SetTitle(print.JobTitle);
  maker.Orientation = print.PaperOrientation;
  if (print.PaperOrientation == Orientation::kLandscape) {
    // Kept because the first setter overwrites the width that the height is to receive.
    const int width = maker.PageWidth();
    maker.SetPageWidth(maker.PageHeight());
    maker.SetPageHeight(width);
  }
}

// A PDF page has no margin.
PageGeometry GeometryOf(tPDFMaker& maker) {
  PageGeometry page;
  page.DpiX = maker.PDFCanvas.GetDeviceCaps(DeviceCap::kPixelsPerInchX);
  page.DpiY = maker.PDFCanvas.GetDeviceCaps(DeviceCap::kPixelsPerInchY);
  page.PageWidthIn = std::abs(maker.PageWidth()) / page.DpiX;
  page.PageHeightIn = std::abs(maker.PageHeight()) / page.DpiY;
  page.SetResolution(page.DpiX, page.DpiY);
  return page;
}

PdfResult Render(const OutputJob& job, tPDFMaker& maker, const std::string& file_name) {
  try {
    SetUp(maker, job.print, file_name);
    maker.BeginDoc();
    PassPlan plan = job.PlanFor(maker.PDFCanvas, GeometryOf(maker));
    plan.new_page = [&maker] { maker.NewPage(); };
    const JobGauge gauge(job.gauge, 1);
    if (RunFilePass(plan, job.path).result == PassResult::kComplete) return PdfResult::kWritten;
    return Fail(PdfResult::kPassIncomplete,
                "MakePDF: Render Returned Error (error opening document)");
  } catch (const std::exception&) {
    return NoteRenderingFailure();
  }
}

PdfResult Finish(tPDFMaker& maker, PdfResult rendered) {
  try {
    if (rendered == PdfResult::kWritten) {
      maker.EndDoc();
    } else {
      // If AbortDoc throws as well, kNotFinished replaces the earlier result.
      maker.AbortDoc();
    }
    return rendered;
  } catch (const std::exception& error) {
    return Fail(PdfResult::kNotFinished, std::string("MakePDF: ") + error.what());
  }
}

}  // namespace

PdfResult ExportPdf(const OutputJob& job, TextMetrics& metrics, const std::string& file_name) {
  try {
    tPDFMaker PDFMaker(metrics);
    // Render runs to its end, as an argument, before Finish starts, so the document is ended or
    // aborted whatever Render met.
    return Finish(PDFMaker, Render(job, PDFMaker, file_name));
  } catch (const std::exception&) {
    // Render and Finish catch such exceptions themselves, so this is chiefly for a failed
    // constructor.
    return Fail(PdfResult::kNoCanvas, "MakePDF: Error Creating PDF Canvas");
  }
}

PdfResult NoteRenderingFailure() {
  return Fail(PdfResult::kRenderingFailed, "MakePDF: Error Rendering Document");
}

}  // namespace engine
