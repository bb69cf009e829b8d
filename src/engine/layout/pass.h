#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/document/byte_reader.h"
#include "engine/drawing/rendering_canvas.h"
#include "engine/drawing/run_state.h"
#include "engine/layout/face_list.h"
#include "engine/layout/pass_status.h"
#include "engine/layout/render_options.h"
#include "engine/layout/render_state.h"
#include "engine/progress.h"

namespace engine {

// Pages by their numbers, from 1. An end that is 0 or less is open.
struct PageRange {
  int FromPage = 0;
  int ToPage = 0;

  bool Contains(int page) const { return page >= FromPage && (ToPage <= 0 || page <= ToPage); }
};

// What one pass over a document is to do. The references must outlive the pass.
struct PassPlan {
  Host& host;
  Printer& printer;
  TRenderingCanvas& canvas;
  PassStatus& status;
  RenderOptions options;
  PageGeometry page;
  PageRange range = {};
  TGauge* gauge = nullptr;

  // Without this the target only measures.
  bool paint = true;
  bool test_pattern = false;
  bool box_chars_as_lines = BoxCharsAsLines;

  // Called between two pages of the range, for targets that have pages.
  std::function<void()> new_page = [] {};
};

// A running pass: what the page loop, the interpreter and the tags all work on.
//
// Every page up to the end of the range is laid out in the same way, drawn or not, so that a page
// looks the same alone as in the whole document. Only calls that paint depend on Drawing().
class Pass : public PassPlan {
 public:
  Pass(const PassPlan& plan, ByteReader& document)
      : PassPlan(plan), DocFile(document), faces(printer), progress(host, gauge) {}

  tSpan& Span() { return state.Spans.Current(); }

  bool Drawing() const { return paint && range.Contains(state.RenderPage); }

  // The last page of the range has ended, or a stop was asked for.
  bool Over() const {
    return status.StopRequested ||
           (state.NewPagePending && range.ToPage > 0 && state.RenderPage >= range.ToPage);
  }

  // Ends the page; the position goes to the current span's top-left corner.
  void EndPage();

  // Begins the page that EndPage left pending.
  void BeginPage();

  void CountHit();

  // Gives the target the current span's font, pen and brush.
  void Assert() { Span().Assert(canvas, page.RenderScale); }

  // Lets the line height follow the current font, unless the span has fixed it.
  void FitLineHeight();

  // Shows a fault of the document when its page is drawn. A document full of faults must not bury
  // the user in messages, so a pass shows only the first few, each once.
  void Report(std::string_view text, std::string_view caption);

  ByteReader& DocFile;
  FaceList faces;
  Progress progress;
  tRenderState state;

 private:
  std::set<std::string> reported_;
};

}  // namespace engine
