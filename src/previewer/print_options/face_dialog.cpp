/*
 * Describes a typeface as the interface font with another face name, both to preset the system's
 * font dialog and to make a font that shows the choice. Describe serves both, so size and weight
 * start from the interface font.
 */
#include "previewer/print_options/face_dialog.h"

#include <commdlg.h>

#include "win32/gdi.h"

namespace previewer {
namespace {

LOGFONTA Describe(const std::string& face) {
  LOGFONTA font{};
  GetObjectA(win32::InterfaceFont(), sizeof font, &font);
  font.lfCharSet = DEFAULT_CHARSET;
  // Cuts a longer name to 31 characters and ends it with a null.
  lstrcpynA(font.lfFaceName, face.c_str(), LF_FACESIZE);
  return font;
}

}  // namespace

std::optional<std::string> AskForFace(HWND owner, HDC printer, const std::string& initial) {
  LOGFONTA font = Describe(initial);
  CHOOSEFONTA dialog{
      .lStructSize = sizeof dialog,
      .hwndOwner = owner,
      .hDC = printer,
      .lpLogFont = &font,
      .Flags = CF_INITTOLOGFONTSTRUCT | CF_FORCEFONTEXIST | CF_NOSIZESEL | CF_SCRIPTSONLY};
  dialog.Flags |= printer != nullptr ? CF_PRINTERFONTS : CF_SCREENFONTS;
  if (!ChooseFontA(&dialog)) return std::nullopt;
  return font.lfFaceName;
}

win32::UniqueFont InterfaceFontIn(const std::string& face) {
  const LOGFONTA font = Describe(face);
  return win32::UniqueFont(CreateFontIndirectA(&font));
}

}  // namespace previewer
