#include "runtime/binding/bind.h"
#include "util/win/printer_paper.h"
#include "util/win/screen_metrics.h"
#include "util/win/windows_library.h"

namespace util {
namespace {

using runtime::Value;

// What is left out is taken from the main window's font, in which all output appears.
int TextWidth(runtime::Screen& screen, std::string_view text,
              const std::optional<std::string>& name, std::optional<double> size,
              const std::optional<std::string>& style) {
  const runtime::ScreenFont usual = screen.MainWindowFont();
  return ScreenFontMeter().TextWidth(
      text, {name.value_or(usual.name), size.value_or(usual.points), style.value_or("")});
}

Value AnswerPaperRequest(const Value& request) {
  std::optional<PaperSide> side;
  if (request.is_text()) side = RequestedSide(request.text());
  if (request.is_number()) side = RequestedSide(request.number());
  if (side) return PrtCaps(*side);
  return CurrentPrinterPaper() ? Value(true) : Value(-1);
}

}  // namespace

void BindDevices(runtime::Library& library) {
  using runtime::Bind;
  Bind(library, "ColorDepth", &ColorDepth);
  Bind(library, "FontSizeRows", [](const std::string& font, double height, double rows) {
    return FontSizeRows(ScreenFontMeter(), font, height, rows);
  });
  Bind(library, "FontSizeCols", [](const std::string& font, double width, const Value& columns) {
    return columns.is_text() ? FontSizeCols(ScreenFontMeter(), font, width, columns.text())
                             : FontSizeCols(ScreenFontMeter(), font, width, columns.number());
  });
  Bind(library, "TextWidth", &TextWidth);
  Bind(library, "PrtCaps", &AnswerPaperRequest);
}

}  // namespace util
