/*
 * Reads texts from the program's own version resource and gives an error sentence in place of a
 * text that cannot be had.
 */
#include "previewer/version.h"

#include <exception>

#include "previewer/model/names.h"
#include "win32/module.h"

namespace previewer {

std::string GetVersionValue(const std::string& name) {
  try {
    const auto resource = win32::VersionResource::Of(win32::ModulePath());
    if (!resource) return "Error Getting File Version Info";
    const std::string value = resource->Text(name);
    return value.empty() ? "Error Getting File Version Value" : value;
  } catch (const std::exception&) {
    return "Error Getting File Version Info Size";
  }
}

const std::string& GetVersionNumber() {
  // Read at the first call and kept, a failed result included.
  static const std::string VersionCache = VersionNumberOf(GetVersionValue("FileVersion"));
  return VersionCache;
}

}  // namespace previewer
