/*
 * Keeps the page count of a running pass in step with its target, and lets search hits and
 * messages through only where the page range allows.
 */
#include "engine/layout/pass.h"

#include <limits>

namespace engine {
namespace {

constexpr std::size_t kMostReports = 10;

}  // namespace

void Pass::EndPage() {
  state.NewPagePending = true;
  Span().X = 0;
  Span().Y = 0;
}

void Pass::BeginPage() {
  // Must be read before the page number moves. When painting a range of 2 to 3, going from 1 to 2
  // calls nothing, and going from 2 to 3 calls new_page.
  const bool was_drawing = Drawing();
  state.NewPagePending = false;
  status.RenderPage = ++state.RenderPage;
  if (state.ShownPageNo < std::numeric_limits<int>::max()) ++state.ShownPageNo;
  if (was_drawing && Drawing()) new_page();
}

void Pass::CountHit() {
  const int hit_page = state.RenderPage;
  if (!range.Contains(hit_page)) return;
  ++status.HitCount;
  if (status.HitPages.empty() || status.HitPages.back() != hit_page) {
    status.HitPages.push_back(hit_page);
  }
}

void Pass::FitLineHeight() {
  tSpan& span = Span();
  if (span.LinesPerPage > 0 || span.LinesPerInch > 0) return;
  span.Font().ApplyTo(canvas.Font);
  span.SetLineHeight(canvas.TextHeight("Wyq") / page.PpiY);
}

void Pass::Report(std::string_view text, std::string_view caption) {
  if (!Drawing() || reported_.size() == kMostReports) return;
  if (reported_.insert(std::string(caption).append(text)).second) {
    host.ShowMessage(text, caption, MessageButtons::kOk);
  }
}

}  // namespace engine
