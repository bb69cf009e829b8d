/*
 * Runs passes over a document and keeps the settings they share. Loading a document applies its
 * header to the printer and the members; the geometry is then read from the printer in the
 * orientation so chosen, and the resolution follows from the zoom and the canvas. Loading,
 * preview, printing and export each test one activity value first and then set it, so an operation
 * started from inside another returns at once. Preview passes also share the checkpoints, which
 * are cleared when a document is taken up or its pages are counted.
 */
#include "engine/renderer.h"

#include <utility>

#include "base/scope_guard.h"
#include "engine/document/prescan.h"
#include "engine/drawing/printer.h"
#include "engine/drawing/test_pattern.h"
#include "engine/layout/file_pass.h"
#include "engine/layout/page_end.h"
#include "engine/output/pdf_driver.h"
#include "engine/output/print_driver.h"
#include "engine/output/printer_metrics.h"

namespace engine {
namespace {

// A printer that refuses a document's choice keeps its own, which is no reason to refuse the
// document. Returns the orientation to lay it out in.
Orientation SetUpPrinter(Printer& printer, const PageSetup& setup) {
  // Comes first, so that a paper size set for the previous document does not linger when this one
  // names none.
  printer.RestoreUserSetup();
  Orientation orientation = setup.orientation.value_or(Orientation::kPortrait);
  try {
    if (printer.SupportsOrientation()) {
      if (!setup.orientation) orientation = printer.GetOrientation();
      printer.SetOrientation(orientation);
    }
    if (setup.paper_size != 0) printer.SetPaperSize(setup.paper_size);
    return orientation;
  } catch (const PrinterError&) {
    // Gives what was settled before the refusal. If the orientation is refused, the paper size is
    // not tried.
    return orientation;
  }
}

}  // namespace

tRenderer::tRenderer(Host& host, Printer& printer, TextMetrics& text_metrics)
    : host_(host),
      printer_(printer),
      text_metrics_(text_metrics),
      checkpoints_(std::make_unique<Checkpoints>()) {
  GetCapacities();
}

// Defined here because the header only declares Checkpoints, and the unique_ptr needs the complete
// type to delete it.
tRenderer::~tRenderer() = default;

bool tRenderer::PrescanDocument(const std::string& path, TGauge* gauge) {
  if (RenderBusy()) return false;
  const base::ScopedValue busy(activity_, Activity::kPreviewing);
  DocFileName = path;

  // A document that cannot be read has no set-up of its own, and keeps none of the one before but
  // its mark-up version, which is the renderer's until a document that is read gives its own.
  std::optional<PageSetup> setup = PageSetup{};
  // An empty path opens nothing, takes the default set-up and counts as success.
  if (!DocFileName.empty()) {
    std::optional<ByteReader> document = OpenDocument(DocFileName, host_);
    setup = document ? Prescan(*document, host_, gauge) : std::nullopt;
    if (setup) DocFileSize = document->Size();
  }
  TakeUp(setup.value_or(PageSetup{.version = MarkupVersion}));
  return setup.has_value();
}

void tRenderer::TakeUp(const PageSetup& setup) {
  MarkupVersion = setup.version;
  PaperOrientation = SetUpPrinter(printer_, setup);
  PaperBin = setup.paper_bin;
  UseColor = !setup.monochrome;
  FixedFontName = "Courier New";
  PropFontName = "Times New Roman";
  pitch_overrides_.Apply(setup, *this);
  checkpoints_->Clear();
}

void tRenderer::GetCapacities() {
  PageGeometry page = ReadPrinterGeometry(printer_, PaperOrientation, host_);
  // The assignment below replaces the whole geometry, so the zoom is carried over first;
  // FitToCanvas then works out the resolution from it.
  page.RenderScale = RenderScale;
  PageGeometry::operator=(page);
  FitToCanvas();
}

void tRenderer::SetCanvas(std::unique_ptr<TRenderingCanvas> canvas) {
  canvas_ = std::move(canvas);
  FitToCanvas();
}

void tRenderer::SetScale(double factor) {
  // Put this way round, the test turns away NaN as well.
  if (!(factor > 0)) return;
  // So 150 becomes 1.5, 10 stays tenfold, and 11 is already 11 percent.
  RenderScale = factor > 10 ? factor * 0.01 : factor;
  FitToCanvas();
}

// At zoom 1.5, a canvas of 96 pixels per inch gives 144. Without a canvas the resolution is the
// zoom itself.
void tRenderer::FitToCanvas() {
  const auto resolution = [this](DeviceCap axis) {
    return RenderScale * (canvas_ ? canvas_->GetDeviceCaps(axis) : 1);
  };
  SetResolution(resolution(DeviceCap::kPixelsPerInchX), resolution(DeviceCap::kPixelsPerInchY));
}

bool tRenderer::RenderFile(TGauge* gauge, int first, int last) {
  return Preview(gauge, {first, last}, /*paint=*/true);
}

int tRenderer::PageCount(TGauge* gauge) {
  checkpoints_->Clear();
  Preview(gauge, {}, /*paint=*/false);
  return RenderPage;
}

bool tRenderer::Preview(TGauge* gauge, const PageRange& range, bool paint) {
  if (RenderBusy() || !canvas_) return false;
  const base::ScopedValue busy(activity_, Activity::kPreviewing);
  if (gauge != nullptr) gauge->SetProgress(1);

  // A second owner, which keeps the canvas alive if an event handler calls SetCanvas during the
  // pass.
  const std::shared_ptr<TRenderingCanvas> canvas = canvas_;
  const PassPlan plan = {host_, printer_, *canvas, *this, *this,
                         *this, range,    gauge,   paint, TestPattern};
  const PassOutcome outcome = RunFilePass(plan, std::string(DocFileName), checkpoints_.get());
  if (outcome.result == PassResult::kMissingFile) return true;
  // Only this failure drops the name; a missing file keeps it, and neither touches the recorded
  // size.
  if (outcome.result == PassResult::kCannotOpen) {
    DocFileName.clear();
    return false;
  }
  DocFileSize = outcome.file_size;
  return outcome.result == PassResult::kComplete;
}

std::uint64_t tRenderer::FindPageEnd(std::string_view document, int page) {
  // Nothing can be measured without a canvas, so the end of the document is the answer.
  if (!canvas_) return document.size();
  return engine::FindPageEnd(document, page, printer_, *canvas_, *this, *this);
}

OutputJob tRenderer::MakeJob(TGauge* gauge) {
  return {host_, printer_, *this, DocFileName, *this, *this, TestPattern, gauge};
}

void tRenderer::Print(TGauge* gauge) {
  if (RenderBusy()) return;
  const base::ScopedValue busy(activity_, Activity::kPrinting);
  PrintDocument(MakeJob(gauge));
  GetCapacities();
}

int tRenderer::MakePDF(TGauge* gauge, const std::string& file_name) {
  // Being busy gives the caller an error code here, whereas Print just returns.
  if (RenderBusy()) return static_cast<int>(NoteRenderingFailure());
  const base::ScopedValue busy(activity_, Activity::kMakingPdf);
  return static_cast<int>(ExportPdf(MakeJob(gauge), text_metrics_, file_name));
}

void tRenderer::ToggleTestPattern() {
  TestPattern = !TestPattern;
  if (TestPattern) DrawTestPattern();
}

void tRenderer::DrawTestPattern() {
  if (canvas_) engine::DrawTestPattern(*canvas_, *this);
}

void tRenderer::DrawPrintableFrame() {
  if (canvas_) engine::DrawPrintableFrame(*canvas_, *this);
}

}  // namespace engine
