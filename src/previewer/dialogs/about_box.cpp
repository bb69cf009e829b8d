/*
 * Shows the version and maker in a modeless window with owner-drawn emblem, title and scrolling
 * notice. Activation restarts the notice and its timer; each tick puts the next stretch of text
 * into the label and invalidates it, and the draw message then leads to Paint, which reads the
 * text back from the control. The scrolling_ flag links these steps: it selects the timer's
 * interval and the look of the notice.
 */
#include "previewer/dialogs/about_box.h"

#include <string>

#include "previewer/dialogs/heading_font.h"
#include "previewer/resources/maker.h"
#include "previewer/version.h"
#include "win32/message_box.h"
#include "win32/module.h"

namespace previewer {
namespace {

constexpr int kMarqueeTimer = 1;
constexpr int kMarqueeDelayMs = 1500;
constexpr int kMarqueeStepMs = 60;
constexpr int kMarqueeLeft = -5;
constexpr int kMarqueePoints = 15;
constexpr int kTitlePoints = 20;

constexpr const char* kNotice =
    "Quillmar may be handed on together with the applications that use it.    " MAKER_RIGHTS;

constexpr const char* kMakerLines =
    "\r\n\r\n" MAKER_AUTHOR "\r\n" MAKER_NAME "\r\n" MAKER_STREET "\r\n" MAKER_TOWN
    "\r\n\r\n" MAKER_SLOGAN "\r\n" MAKER_TELEPHONE "\r\n\r\n" MAKER_RIGHTS "\r\n";

std::string Title() { return "Quillmar v" + GetVersionNumber(); }

void Write(HDC dc, const std::string& text, RECT place, HFONT font, COLORREF color,
           UINT alignment = DT_LEFT) {
  const win32::Selection selection(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, color);
  // DT_VCENTER takes effect only together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand
  // from turning into an underline.
  DrawTextA(dc, text.c_str(), -1, &place, alignment | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void PaintEmblem(HDC dc, int size) {
  // Loaded without LR_SHARED, so the icon is the caller's to destroy, which the owning handle does
  // after the drawing.
  const win32::UniqueIcon icon(static_cast<HICON>(
      LoadImageA(win32::ThisModule(), MAKEINTRESOURCEA(IDI_QUILLMAR), IMAGE_ICON, size, size, 0)));
  DrawIconEx(dc, 0, 0, icon.get(), size, size, 0, nullptr, DI_NORMAL);
}

}  // namespace

TfrmAbout::TfrmAbout() : Dialog(IDD_ABOUT), marquee_(kNotice) {}

void TfrmAbout::ShowAboutBox(HWND owner) {
  try {
    // An existing window is reused, so a second call merely shows and activates it. If creation
    // fails, the user sees the error first and then the essential lines in a plain message box.
    if (!handle_) CreateModeless(owner);
  } catch (const std::exception& error) {
    win32::ShowMessage(error.what(), "Error", MB_OKCANCEL);
    win32::ShowMessage(Title() + kMakerLines, "About Quillmar");
    return;
  }
  SetVisible(true);
  SetActiveWindow(handle_);
}

void TfrmAbout::OnInit() {
  title_font_ = MakeHeadingFont(kTitlePoints, FW_BOLD);
  marquee_font_ = MakeHeadingFont(kMarqueePoints, FW_NORMAL);
  lblTitle().SetText(Title());
  txtVersion().SetText("-- File Version Info --\r\n" + GetVersionValue("FileDescription") + "\r\n" +
                       GetVersionValue("FileVersion") + "\r\n" + GetVersionValue("ProductVersion") +
                       "\r\n\r\nPDF generation code\r\n  by Pelloran");
}

void TfrmAbout::OnCommand(int id, int code) {
  // A hidden window needs no ticks; the next activation starts the timer again.
  if (id == IDOK || id == IDCANCEL) StopTimer(kMarqueeTimer);
  Dialog::OnCommand(id, code);
}

void TfrmAbout::OnTimer(int /*id*/) {
  // The first tick arrives after the opening delay of 1500 ms and changes the same timer to steps
  // of 60 ms, about 16 a second. Later ticks leave the timer alone.
  if (!scrolling_) StartTimer(kMarqueeTimer, kMarqueeStepMs);
  scrolling_ = true;
  lblMarquee().SetText(std::string(marquee_.Step()));
  lblMarquee().Invalidate();
}

std::optional<LRESULT> TfrmAbout::OnMessage(const win32::Message& message) {
  // Each activation starts the notice from its beginning. The long delay applies until scrolling
  // has begun once; since scrolling_ is not reset, later activations use the short step at once.
  if (message.id == WM_ACTIVATE && LOWORD(message.wparam) != WA_INACTIVE) {
    marquee_.Restart();
    StartTimer(kMarqueeTimer, scrolling_ ? kMarqueeStepMs : kMarqueeDelayMs);
  } else if (message.id == WM_DRAWITEM) {
    Paint(*reinterpret_cast<const DRAWITEMSTRUCT*>(message.lparam));
    return TRUE;
  } else if (message.id == WM_CTLCOLORSTATIC &&
             reinterpret_cast<HWND>(message.lparam) == txtVersion().handle()) {
    // White like any other edit box, although it is read-only.
    return DefWindowProcA(handle_, WM_CTLCOLOREDIT, message.wparam, message.lparam);
  }
  return std::nullopt;
}

// Serves all the owner-drawn items, told apart by their control ID. Drawing goes to the buffer's
// device context, with the background filled first because the text is written transparently over
// it.
void TfrmAbout::Paint(const DRAWITEMSTRUCT& item) const {
  const win32::BackBuffer buffer(item.hDC, item.rcItem);
  HDC dc = buffer.dc();
  const std::string text = Control(item.hwndItem).Text();
  const COLORREF ink = RGB(0x12, 0x3F, 0x7C);
  RECT place = item.rcItem;
  FillRect(dc, &place, GetSysColorBrush(COLOR_BTNFACE));

  if (item.CtlID == IDC_EMBLEM) {
    PaintEmblem(dc, win32::Scaled(48));
  } else if (item.CtlID == IDC_TITLE) {
    RECT shadow = place;
    OffsetRect(&shadow, win32::Scaled(2), win32::Scaled(2));
    // The white copy, shifted down and to the right, must come first so that the coloured title
    // covers it and leaves just an edge showing as a shadow.
    Write(dc, text, shadow, title_font_.get(), RGB(255, 255, 255));
    // Drawn at the unshifted place, over the shadow.
    Write(dc, text, place, title_font_.get(), ink);
  } else if (scrolling_) {
    place.left = kMarqueeLeft;
    Write(dc, text, place, marquee_font_.get(), ink);
  } else {
    // Until the first tick, the notice's label shows its text centred and in the interface font.
    Write(dc, text, place, win32::InterfaceFont(), ink, DT_CENTER);
  }
}

}  // namespace previewer
