/*
 * Checks a requested typeface against the installed ones and remembers the answer under the name
 * exactly as spelled.
 */
#include "engine/layout/face_list.h"

#include <algorithm>
#include <vector>

#include "base/ascii.h"
#include "engine/drawing/printer.h"
#include "engine/text/str_funcs.h"

namespace engine {
namespace {

constexpr std::size_t kMostAnswers = 64;

const std::vector<std::string>& FacesOf(Printer& printer) {
  try {
    return printer.FaceNames();
  } catch (const PrinterError&) {
    return printer.ScreenFaceNames();
  }
}

}  // namespace

bool FaceList::Accepts(std::string_view name) {
  if (const auto known = answers_.find(name); known != answers_.end()) return known->second;

  // The second test lets "Courier" pass when only "Courier New" is installed.
  const bool accepted = std::ranges::any_of(FacesOf(printer_), [name](std::string_view face) {
    return base::EqualsIgnoreCase(StrTrim(face), StrTrim(name)) ||
           base::StartsWithIgnoreCase(StrTrim(face), name);
  });
  // Dropping everything at 64 entries bounds the memory; a forgotten answer is simply worked out
  // again.
  if (answers_.size() == kMostAnswers) answers_.clear();
  answers_.emplace(name, accepted);
  return accepted;
}

}  // namespace engine
