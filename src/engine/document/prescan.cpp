/*
 * Scans a document line by line for its page set-up and stops as soon as later lines cannot
 * matter. Run drives ScanLines, which reads a line and has ScanLine pass it to the PageSetup being
 * filled. An exception on the way drops what was gathered and becomes a message that quotes the
 * line number and the start of the line.
 */
#include "engine/document/prescan.h"

#include <string>

#include "base/ascii.h"
#include "base/rounding.h"
#include "engine/document/line_reader.h"
#include "engine/progress.h"
#include "engine/text/str_funcs.h"

namespace engine {
namespace {

class Prescanner {
 public:
  Prescanner(ByteReader& document, Host& host, TGauge* gauge)
      : document_(document), host_(host), gauge_(gauge) {}

  std::optional<PageSetup> Run() {
    try {
      SetGauge(base::Truncate(static_cast<double>(document_.Size())), 1);
      ScanLines();
      SetGauge(counted_lines_, counted_lines_);
      return setup_;
    } catch (const std::exception& error) {
      host_.ShowMessage(error.what() + Whereabouts(), "Error Reading File", MessageButtons::kOk);
      return std::nullopt;
    }
  }

 private:
  void ScanLines() {
    Progress progress(host_, gauge_);
    for (bool more = true; more && !document_.AtEnd();) {
      const std::uint64_t start = document_.Position();
      // Counted before the read, so that a failure in GetLn is reported with the number of the
      // line it was reading.
      ++line_number_;
      GetLn(document_, line_);
      progress.Advance(document_.Position() - start);
      more = ScanLine();
    }
  }

  // Returns whether later lines can still matter.
  bool ScanLine() {
    if (base::Contains(line_, "{")) {
      // An escaped brace must not look like the start of a tag: "\{MONO}" becomes "[[MONO}" and
      // sets nothing.
      const std::string text = base::ToUpper(StrTrim(StrReplaceAll(line_, "\\{", "[[")));
      if (line_number_ == 1) setup_.ReadHeader(text);
      // A version in the header rules out the older tags, so the rest of the document is not read.
      if (setup_.version > 0) return false;
      setup_.ReadOlderTags(text);
    }
    ++counted_lines_;
    // The bytes of a picture could be taken for tags.
    return !(base::Contains(line_, "=\"") && base::ContainsIgnoreCase(line_, "DATA=\""));
  }

  void SetGauge(int maximum, int progress) {
    if (gauge_ == nullptr) return;
    gauge_->SetMaxValue(maximum);
    gauge_->SetProgress(progress);
  }

  std::string Whereabouts() const {
    return "\r\nLine #: " + std::to_string(line_number_) + "\r\nLine  = \"" +
           base::ToUpper(StrLeft(StrTrim(line_), 50)) + "\"";
  }

  ByteReader& document_;
  Host& host_;
  TGauge* gauge_;
  PageSetup setup_;
  std::string line_;
  int line_number_ = 0;
  // Starts at 1, so the gauge's maximum is above 0 even for an empty document or a scan that the
  // header ends.
  int counted_lines_ = 1;
};

}  // namespace

std::optional<PageSetup> Prescan(ByteReader& document, Host& host, TGauge* gauge) {
  return Prescanner(document, host, gauge).Run();
}

}  // namespace engine
