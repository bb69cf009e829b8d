#include "previewer/annotations/color_dialog.h"

#include <commdlg.h>

#include <array>

namespace previewer {

std::optional<COLORREF> AskForColor(HWND owner, COLORREF initial) {
  static std::array<COLORREF, 16> custom_colors{};
  CHOOSECOLORA dialog{.lStructSize = sizeof dialog,
                      .hwndOwner = owner,
                      .rgbResult = initial,
                      .lpCustColors = custom_colors.data(),
                      .Flags = CC_RGBINIT};
  if (!ChooseColorA(&dialog)) return std::nullopt;
  return dialog.rgbResult;
}

}  // namespace previewer
