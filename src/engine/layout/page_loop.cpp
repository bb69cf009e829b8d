/*
 * Drives a pass through a document line by line. Run sets up the root span, may jump ahead to a
 * checkpoint, and then alternates between rendering a line and feeding to the next until the pass
 * is over or the document ends. The tokenizer supplies the line and its ending, the interpreter
 * carries it out, and the shared pass state holds the position, the page and the offset where that
 * page ends.
 */
#include "engine/layout/page_loop.h"

#include "base/rounding.h"
#include "engine/document/line_rewriting.h"
#include "engine/drawing/test_pattern.h"
#include "engine/text/str_funcs.h"

namespace engine {
namespace {

// Line heights add up with rounding errors, which must not decide whether a last line fits.
constexpr double kBottomTolerance = 1e-6;

constexpr int kStepSetUp = 101;
constexpr int kStepTestPattern = 103;
constexpr int kStepReadLine = 3;
constexpr int kStepClose = 99;

}  // namespace

PageLoop::PageLoop(const PassPlan& plan, ByteReader& document, Checkpoints* checkpoints)
    : pass_(plan, document),
      checkpoints_(checkpoints),
      tokenizer_(document, plan.box_chars_as_lines),
      interpreter_(pass_) {}

bool PageLoop::Run() {
  ByteReader& document = pass_.DocFile;
  // Comes first, because a checkpoint, if there is one, replaces this state, and without one the
  // pass starts from it.
  ResetSpans();
  if (pass_.paint && pass_.test_pattern) {
    pass_.status.StepCode = kStepTestPattern;
    DrawPrintableFrame(pass_.canvas, pass_.page);
    DrawTestPattern(pass_.canvas, pass_.page);
  }
  ResumeFromCheckpoint();

  while (!pass_.Over() && !document.AtEnd()) {
    // Offered before the line is read, so that the offset and the state belong together.
    if (checkpoints_ != nullptr) checkpoints_->Offer(document.Position(), pass_.state);
    RenderLine();
    FeedLine();
    pass_.progress.Advance(1);
  }
  // Mark-up at the very end would be a line of its own, for which the page must have room.
  if (!pass_.state.NewPagePending && tokenizer_.line_is_closed()) {
    pass_.state.PageEndOffset = document.Position();
  }

  pass_.progress.UpdateGauge();
  pass_.status.StepCode = kStepClose;
  // A pass that is over before the document ends still counts as complete, unless a stop was
  // requested.
  return !pass_.status.StopRequested;
}

void PageLoop::ResetSpans() {
  pass_.status.StepCode = kStepSetUp;
  tSpan& root = pass_.Span();
  root.SetSpanFromPage(pass_.page);
  root.Font().Name = pass_.options.FixedFontName;
  // The size grows with the zoom, as the target's resolution does.
  root.Font().Size = base::Round(pass_.page.RenderScale * pass_.options.Cpi10Size);
  pass_.FitLineHeight();
  pass_.Assert();
  pass_.canvas.CopyMode = kSourceCopy;
  if (pass_.paint) pass_.canvas.MoveTo(0, 0);
}

void PageLoop::ResumeFromCheckpoint() {
  if (checkpoints_ == nullptr) return;
  const Checkpoints::Checkpoint* checkpoint = checkpoints_->Resume(pass_.range.FromPage);
  if (checkpoint == nullptr) return;
  // Offset and state must be restored together; the text from here on was laid out under exactly
  // this state.
  pass_.DocFile.Seek(checkpoint->offset);
  pass_.state = checkpoint->state;
  // The status was reset to page 1 and has to follow the jump.
  pass_.status.RenderPage = pass_.state.RenderPage;
  // The target still has the settings of the root span from ResetSpans.
  pass_.Assert();
}

void PageLoop::RenderLine() {
  const std::string_view search = StrTrim(pass_.options.SearchText);
  interpreter_.BeginLine();
  // A huge line arrives in portions, each rendered before the next is read. The line feed follows
  // only once, after the last of them.
  for (bool complete = false; !complete && !pass_.Over();) {
    pass_.status.StepCode = kStepReadLine;
    complete = tokenizer_.Read(line_);
    // Hits are marked before box characters are converted, so the search sees the document's own
    // characters.
    if (!search.empty()) MarkSearchHits(line_, search, pass_.options.MatchCase);
    if (pass_.box_chars_as_lines) ConvertBoxChars(line_);
    interpreter_.Render(line_);
    if (!complete) pass_.progress.UpdateIfDue();
  }
  pass_.Span().EnterLine();
  // While a new page is pending, the end already recorded stays, since mark-up inserted after this
  // line would fall on the next page.
  if (!pass_.state.NewPagePending) pass_.state.PageEndOffset = tokenizer_.insertion_offset();
}

// Moves to the next line. A line feed alone does not return to the margin.
void PageLoop::FeedLine() {
  tSpan& span = pass_.Span();
  const LineEnding ending = tokenizer_.ending();
  if (ending.line_feed) span.Y += span.LineHeight;
  if (ending.carriage_return) span.ReturnToOrigin();
  // Asks whether another line would fit. With a height of 10 and lines of 0.25, Y at 9.75 still
  // has room, and Y at 10 ends the page.
  if (span.Paginate && span.Y + span.LineHeight > span.Height() + kBottomTolerance) {
    pass_.EndPage();
    // Needed even after a line feed alone, which would otherwise start the new page at the old
    // position.
    span.ReturnToOrigin();
  }
}

}  // namespace engine
