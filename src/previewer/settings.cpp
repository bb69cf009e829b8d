/*
 * Moves the previewer's settings between the registry and the Settings struct. Read takes the
 * machine-wide restriction first, then the user's values, and marks success at its end; WriteBack
 * depends on that mark. Together they keep a failed reading from overwriting stored values with
 * defaults.
 */
#include "previewer/settings.h"

#include <optional>

#include "base/ascii.h"
#include "engine/drawing/run_state.h"
#include "engine/text/numbers.h"
#include "win32/registry_access.h"

namespace previewer {
namespace {

constexpr const char* kKey = "\\Software\\Tessavane\\Quillmar";
constexpr REGSAM kReadOnly = KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS;

constexpr int kHighestStoredZoom = 300;
constexpr int kZoomInsteadOfHigher = 70;

bool OpenForReading(win32::TRegistry& registry) {
  return registry.KeyExists(kKey) && registry.OpenKey(kKey, false, kReadOnly);
}

std::optional<bool> ReadYesNo(const win32::TRegistry& registry, const std::string& name) {
  // A missing value stays distinct from "No", so each caller can choose its own default.
  if (!registry.ValueExists(name)) return std::nullopt;
  return base::EqualsIgnoreCase(registry.ReadString(name), "YES");
}

// On 64-bit Windows, the 32-bit and the 64-bit program each see a machine key of their own.
bool IsOpenAndSaveForbidden() {
  for (const REGSAM view : {KEY_WOW64_32KEY, KEY_WOW64_64KEY}) {
    win32::TRegistry registry;
    registry.SelectRootKey(HKEY_LOCAL_MACHINE);
    // The value's presence is enough, whatever it contains, and one of the two views suffices.
    if (registry.OpenKey(kKey, false, kReadOnly | view) &&
        registry.ValueExists("No Open or Save")) {
      return true;
    }
  }
  return false;
}

}  // namespace

void Settings::Read() {
  // First, so that a damaged value of the user's cannot lift the restriction.
  no_open_or_save = IsOpenAndSaveForbidden();

  if (win32::TRegistry registry; OpenForReading(registry)) {
    const int zoom = engine::ParseIntDef(registry.ReadString("Zoom Level"), 0);
    // A stored 300 is kept and 301 becomes 70; 0, a negative number or text that is no number
    // leaves the default of 75.
    if (zoom > 0) ZoomPercent = zoom > kHighestStoredZoom ? kZoomInsteadOfHigher : zoom;
    TxtDir = registry.ReadString("Save TXT Dir");
    PdfDir = registry.ReadString("Save PDF Dir");
    GraphicDir = registry.ReadString("Save Graphic Dir");
    OpenDir = registry.ReadString("Open Dir");
    ExitOnEsc = ReadYesNo(registry, "Exit On Esc").value_or(true);
    engine::BoxCharsAsLines = !ReadYesNo(registry, "Use MS LineDraw Font").value_or(false);
  }
  // Also reached when the user has no key yet, so that the first run can create one in WriteBack.
  read_ = true;
}

void Settings::WriteBack() const noexcept {
  // Runs in the previewer's destructor and is noexcept, so an exception leaving it would end the
  // process at once.
  try {
    win32::TRegistry registry;
    if (!read_ || !registry.OpenKey(kKey, true, KEY_ALL_ACCESS)) return;
    registry.WriteString("Zoom Level", std::to_string(ZoomPercent));
    registry.WriteString("Save TXT Dir", TxtDir);
    registry.WriteString("Save Graphic Dir", GraphicDir);
    registry.WriteString("Open Dir", OpenDir);
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the program is ending.
  }
}

}  // namespace previewer
