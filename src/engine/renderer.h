#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/document/pitch_overrides.h"
#include "engine/drawing/run_state.h"
#include "engine/host.h"
#include "engine/layout/page_geometry.h"
#include "engine/layout/pass_status.h"
#include "engine/layout/render_options.h"
#include "engine/output/print_options.h"

namespace engine {

class Checkpoints;
class Printer;
class TextMetrics;
class TRenderingCanvas;
struct OutputJob;
struct PageRange;

// Turns a mark-up document into pages: on a drawing target, on the printer or in a PDF file.
//
// The settings and results are the members of the four bases, and are read and written directly.
// To load a document, call PrescanDocument, GetCapacities and PageCount; then RenderFile draws any
// page. The document is read from its file by every pass and never held in memory.
//
// A pass lets the host's events run. It works on its own copy of the settings and keeps its target
// alive, so a handler may change either without harm; a second pass started meanwhile does nothing
// and reports failure. Failures are shown through the host unless an operation says otherwise.
class tRenderer : public PageGeometry,
                  public RenderOptions,
                  public PrintOptions,
                  public PassStatus {
 public:
  // The three must outlive the renderer. Reads the printer's metrics.
  tRenderer(Host& host, Printer& printer, TextMetrics& text_metrics);
  tRenderer(const tRenderer&) = delete;
  tRenderer& operator=(const tRenderer&) = delete;
  ~tRenderer();

  // Makes `path` the document and takes up its header: paper, orientation, tray, colour and pitch
  // sizes. What the previous document chose is dropped; what the user chose stays. The gauge, which
  // may be null here and everywhere, ends with the number of lines read as its maximum. False when
  // the document cannot be read; it then counts as one without a header.
  bool PrescanDocument(const std::string& path, TGauge* gauge);

  // Reads the page geometry from the printer, or falls back to Letter paper at 300 dpi.
  void GetCapacities();

  // The target of RenderFile, by which PageCount measures too. Neither works without one.
  void SetCanvas(std::unique_ptr<TRenderingCanvas> canvas);
  TRenderingCanvas* CurrentCanvas() const { return canvas_.get(); }

  // The zoom factor. Above 10 it is read as a percentage; 0 or less changes nothing.
  void SetScale(double factor);
  double GetScale() const { return RenderScale; }

  // Draws the pages `first` to `last` on the target; 0 or less leaves that end open. False when
  // the pass was stopped or the document would not open; a missing one draws nothing and gives
  // true. A read failure is shown and then thrown.
  bool RenderFile(TGauge* gauge, int first, int last);

  // Lays the whole document out without drawing and returns its number of pages, at least 1. This
  // is also the search: it fills HitPages and HitCount. If StopRequested is set afterwards, the
  // results are incomplete. Throws as RenderFile does.
  int PageCount(TGauge* gauge = nullptr);

  // The offset in `document` at which mark-up can be inserted so that it is drawn last on `page`.
  std::uint64_t FindPageEnd(std::string_view document, int page);

  void StopRendering() { StopRequested = true; }

  // Prints CopyCount jobs. The target, the geometry and the zoom stay as they are.
  void Print(TGauge* gauge);

  // Writes a PDF file, or leaves an existing one as it was. Returns 0, or sets LastErrorText and
  // returns 1 (no PDF target), 2 (rendering failed), 3 (the file could not be written) or 4 (the
  // pass was stopped, or the document is missing or would not open).
  int MakePDF(TGauge* gauge, const std::string& file_name);

  // Calibration drawings on the target. While TestPattern is set, every pass begins with both.
  void ToggleTestPattern();
  void DrawTestPattern();
  void DrawPrintableFrame();

  // A pass is running; it is a print job or an export; it is an export.
  bool RenderBusy() const { return activity_ != Activity::kIdle; }
  bool IsPrinting() const { return activity_ == Activity::kPrinting || IsMakingPDF(); }
  bool IsMakingPDF() const { return activity_ == Activity::kMakingPdf; }

  Host& host() const { return host_; }
  Printer& printer() const { return printer_; }

  std::string DocFileName;
  std::uint64_t DocFileSize = 0;

  // The version in the document's header; 0 when it has none.
  int MarkupVersion = 0;

  bool TestPattern = false;

  // For the previewer: it has rewritten the document's form feeds as page tags.
  bool FormFeedsConverted = false;

 private:
  enum class Activity { kIdle, kPreviewing, kPrinting, kMakingPdf };

  void TakeUp(const PageSetup& setup);
  void FitToCanvas();
  bool Preview(TGauge* gauge, const PageRange& range, bool paint);
  OutputJob MakeJob(TGauge* gauge);

  Host& host_;
  Printer& printer_;
  TextMetrics& text_metrics_;
  std::shared_ptr<TRenderingCanvas> canvas_;
  Activity activity_ = Activity::kIdle;
  PitchOverrides pitch_overrides_;
  std::unique_ptr<Checkpoints> checkpoints_;
};

}  // namespace engine
