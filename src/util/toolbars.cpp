/*
 * Hides a fixed list of toolbars and can bring them back. The two functions share only a public
 * array: HideToolbars writes it when asked to remember, and RestToolbars shows the windows whose
 * rows are marked.
 */
#include "util/toolbars.h"

#include <array>

#include "runtime/array.h"

namespace util {
namespace {

constexpr std::string_view kRememberedToolbars = "gatbsets";
constexpr std::array kToolbars = {
    "Color Palette",   "Database Designer", "Form Controls",  "Form Designer",
    "Layout",          "Print Preview",     "Query Designer", "Report Controls",
    "Report Designer", "Standard",          "View Designer"};

}  // namespace

void HideToolbars(runtime::Runtime& runtime, bool remember) {
  const auto rows = std::make_shared<runtime::Array>(static_cast<int>(kToolbars.size()), 2);
  int row = 0;
  for (const char* name : kToolbars) {
    rows->at(++row, 1) = name;
    // Looked up before the call below hides the window, so that the row tells the earlier state.
    rows->at(row, 2) = runtime.screen().HasWindow(name);
    runtime.screen().ShowNamedWindow(name, false);
  }
  if (!remember) return;
  // A variable already under this name is released before the new array takes its place.
  runtime.variables().Release(kRememberedToolbars);
  runtime.variables().SetPublic(kRememberedToolbars, rows);
}

void RestToolbars(runtime::Runtime& runtime) {
  const runtime::Value* remembered = runtime.variables().Find(kRememberedToolbars);
  // With no such variable, or one that holds something else, nothing is shown.
  if (remembered == nullptr || !remembered->is_array()) return;
  const runtime::ArrayPtr rows = remembered->array();
  for (int row = 1; row <= rows->rows(); ++row) {
    if (rows->at(row, 2).is_true()) runtime.screen().ShowNamedWindow(rows->at(row, 1).text(), true);
  }
}

}  // namespace util
