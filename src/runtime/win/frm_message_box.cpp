#include "runtime/win/frm_message_box.h"

#include <algorithm>

#include "base/ascii.h"
#include "runtime/screen/text_lines.h"
#include "runtime/win/fonts.h"
#include "win32/gdi.h"

namespace runtime {
namespace {

using win32::Control;
using win32::Scaled;

constexpr int kMessage = 100;

std::string ButtonText(std::string_view caption) {
  const std::string literal = base::ReplaceAll(caption, "&", "&&");
  return base::ReplaceAll(base::ReplaceAll(literal, "\\<", "&"), "\\", "");
}

}  // namespace

frmMessageBox::frmMessageBox(const ButtonBox& layout)
    : message_font_(MakeFont({"Arial", 11})), button_font_(MakeFont({"Arial", 10})) {
  // The layout counts characters. Wide ones, such as a line of capitals, need more room than that.
  const std::string text = JoinLines(SplitLines(layout.message), "\r\n");
  const Box& area = layout.message_box;
  const int text_width = MeasureText(message_font_.get(), text).cx + Scaled(2);
  const int extra = std::max(0, text_width - Scaled(area.width));

  CreateModal({.class_name = "frmMessageBox",
               .title = layout.title,
               .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
               .extended_style = WS_EX_DLGMODALFRAME},
              Scaled(layout.width) + extra, Scaled(layout.height));

  const Control message =
      Control::Create(handle_, kMessage, "EDIT", text, ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL);
  message.SetFont(message_font_.get());
  message.Send(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
  message.SetBounds(Scaled(area.left), Scaled(area.top), Scaled(area.width) + extra,
                    Scaled(area.height));

  int id = kFirstButton;
  for (const auto& [caption, box] : layout.buttons) {
    const Control button =
        Control::Create(handle_, id++, "BUTTON", ButtonText(caption), WS_TABSTOP);
    button.SetFont(button_font_.get());
    button.SetBounds(Scaled(box.left) + extra / 2, Scaled(box.top), Scaled(box.width),
                     Scaled(box.height));
  }
}

void frmMessageBox::OnCommand(int id, int code) {
  if (id == IDOK) id = GetDlgCtrlID(GetFocus());  // Enter presses the button with the focus.
  if (id >= kFirstButton) return End(id - kFirstButton + 1);
  ModalWindow::OnCommand(id, code);
}

}  // namespace runtime
