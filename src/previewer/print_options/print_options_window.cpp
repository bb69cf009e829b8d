// The window and its options. Choosing and setting up the printer is in printer_choice.cpp.
#include "previewer/print_options/print_options_window.h"

#include <algorithm>
#include <utility>

#include "base/ascii.h"
#include "engine/renderer.h"
#include "engine/text/numbers.h"
#include "previewer/gdi/spooler_printer.h"
#include "previewer/print_options/face_dialog.h"
#include "previewer/print_options/print_options_resources.h"
#include "win32/message_box.h"
#include "win32/registry_access.h"
#include "win32/tooltips.h"

namespace previewer {
namespace {

// An edit box with arrows, for a number from 1 to `highest`.
struct Spin {
  int edit;
  int arrows;
  int highest;
  int initial;
  const char* hint;

  int Read(const win32::Dialog& window) const {
    // Text that is no number counts as 1, and the rest is brought into range: for copies, "0"
    // gives 1 and "1200" gives 999.
    return std::clamp(engine::ParseIntDef(window.Item(edit).Text(), 1), 1, highest);
  }
  void Write(const win32::Dialog& window, int value) const {
    // Limited like Read, so a document's size of 72 appears as 61, and OK then gives the renderer
    // 61.
    window.Item(edit).SetText(std::to_string(std::clamp(value, 1, highest)));
  }
};

constexpr Spin kCopies{IDC_COPIES, IDC_COPIES_ARROWS, 999, 1, "Number of Copies to Print"};
constexpr Spin kSmall{IDC_SMALL_SIZE, IDC_SMALL_SIZE_ARROWS, 61, 7,
                      "17 Character Per Inch Font Size"};
constexpr Spin kMedium{IDC_MEDIUM_SIZE, IDC_MEDIUM_SIZE_ARROWS, 61, 10,
                       "12 Character Per Inch Font Size"};
constexpr Spin kLarge{IDC_LARGE_SIZE, IDC_LARGE_SIZE_ARROWS, 61, 12,
                      "10 Character Per Inch Font Size"};

void StoreLineDrawChoice() {
  win32::TRegistry registry;
  if (!registry.OpenKey("\\Software\\Tessavane\\Quillmar", /*may_create=*/true)) return;
  // The stored value is the opposite of the flag, as the text asks for the font and the flag for
  // drawn lines. Settings::Read turns it round again.
  registry.WriteString("Use MS LineDraw Font", engine::BoxCharsAsLines ? "No" : "Yes");
}

}  // namespace

TfrmPrintWindow::TfrmPrintWindow(HWND owner, PrintOptionsHost& host, SpoolerPrinter& printer)
    : Dialog(IDD_PRINT_OPTIONS), host_(host), printer_(printer) {
  CreateModeless(owner);
  CheckPrinters();
}

// Runs whenever the viewer has read a document's header, through the on_header_read hook that
// Workspace sets. It copies from the renderer to the controls, the reverse of ApplyOptions, so
// sizes typed but not yet confirmed are replaced.
void TfrmPrintWindow::DocumentLoaded(engine::tRenderer& renderer) {
  kSmall.Write(*this, renderer.Cpi17Size);
  kMedium.Write(*this, renderer.Cpi12Size);
  kLarge.Write(*this, renderer.Cpi10Size);
  Item(IDC_MONOCHROME).SetChecked(!renderer.UseColor);
  SetText(renderer.DocFileName + " -- Quillmar");

  // The exchange stores the new name and yields the old one for the comparison. Loading the same
  // document again, whatever the case of its name, therefore keeps the page range.
  if (base::EqualsIgnoreCase(std::exchange(document_, renderer.DocFileName),
                             renderer.DocFileName)) {
    return;
  }
  range_ = {};
  renderer.PageRangeOn = false;
}

void TfrmPrintWindow::Show() {
  if (!IsVisible()) {
    // Not at every activation: coming back from the font dialog must not undo the user's tick.
    Item(IDC_USE_LINE_DRAW).SetChecked(!engine::BoxCharsAsLines);
    CenterOver(nullptr);
  }
  SetVisible(true);
  SetActiveWindow(handle());
}

int TfrmPrintWindow::Copies() const { return kCopies.Read(*this); }
void TfrmPrintWindow::SetCopies(int copies) { kCopies.Write(*this, copies); }

void TfrmPrintWindow::OnInit() {
  const win32::Tooltips hints(handle());
  for (const Spin& spin : {kCopies, kSmall, kMedium, kLarge}) {
    // The arrows get the same limits that Read and Write enforce; the edit box itself still
    // accepts any typed text until it is read.
    Item(spin.arrows).Send(UDM_SETRANGE32, 1, spin.highest);
    spin.Write(*this, spin.initial);
    hints.Add(Item(spin.edit), spin.hint);
  }
}

std::optional<LRESULT> TfrmPrintWindow::OnMessage(const win32::Message& message) {
  // Read anew at each activation, so that printers added or removed while another window was in
  // front show up.
  if (message.id == WM_ACTIVATE && LOWORD(message.wparam) != WA_INACTIVE) ShowPrinters();
  return std::nullopt;
}

// Whatever touches the renderer or the printer goes through RunIfIdle, so such a click has no
// effect while the previewer is busy. Cancel is handled directly, which lets the window close even
// then.
void TfrmPrintWindow::OnCommand(int id, int code) {
  switch (id) {
    case IDC_PRINTER_LABEL:
      return Item(IDC_PRINTER_DETAILS).SetVisible(!Item(IDC_PRINTER_DETAILS).IsVisible());
    case IDC_PRINTER_LIST:
      if (code == CBN_SELCHANGE) cboPrinterNameChange();
      return;
    case IDC_PRINTER_SETUP:
      return host_.RunIfIdle([this](engine::tRenderer&) { prtSetupClick(); });
    case IDC_FIXED_FONT:
      return host_.RunIfIdle([this](engine::tRenderer& renderer) { PickCPIFontClick(renderer); });
    case IDC_PROPORTIONAL_FONT:
      return host_.RunIfIdle([this](engine::tRenderer& renderer) {
        PickFace(IDC_PROPORTIONAL_FONT, renderer.PropFontName, proportional_font_);
      });
    case IDOK:
      return host_.RunIfIdle([this](engine::tRenderer& renderer) { cmdOkClick(renderer); });
    case IDCANCEL:
      return CancelClick();
    default:
      return;
  }
}

// `face` refers to the renderer's own field, so the choice takes effect at once and Cancel does
// not undo it. layout_changed_ records that the preview no longer matches.
void TfrmPrintWindow::PickFace(int button, std::string& face, win32::UniqueFont& button_font) {
  const std::optional<std::string> chosen = AskForFace(handle(), printer_.Handle(), face);
  if (!chosen) return;
  face = *chosen;
  layout_changed_ = true;

  win32::UniqueFont font = InterfaceFontIn(face);
  // The button does not own its font. It gets the new one before the move below destroys the old
  // one, so it is not left with a deleted handle.
  Item(button).SetFont(font.get());
  // A single ampersand would be taken as a shortcut mark; "A&B" becomes "A&&B" and is shown as
  // "A&B".
  Item(button).SetText(base::ReplaceAll(face, "&", "&&"));
  button_font = std::move(font);
}

void TfrmPrintWindow::PickCPIFontClick(engine::tRenderer& renderer) {
  try {
    PickFace(IDC_FIXED_FONT, renderer.FixedFontName, fixed_font_);
  } catch (const std::exception& failure) {
    win32::ShowMessage(failure.what(), "Error Getting CPI Font");
  }
}

// After a failure the window still closes and the preview is laid out with the options set up to
// then. That new layout covers earlier font and printer choices too, hence the cleared flag.
void TfrmPrintWindow::cmdOkClick(engine::tRenderer& renderer) {
  try {
    ApplyOptions(renderer);
  } catch (const std::exception& failure) {
    win32::ShowMessage(failure.what(), "Error Setting Options");
  }
  layout_changed_ = false;
  Hide();
  host_.ShowWithNewOptions();
}

void TfrmPrintWindow::ApplyOptions(engine::tRenderer& renderer) {
  renderer.PageRangeOn = range_.on;
  renderer.PageRangeFrom = range_.from;
  renderer.PageRangeTo = range_.to;
  renderer.CopyCount = Copies();
  renderer.UseColor = !Item(IDC_MONOCHROME).IsChecked();
  if (printer_.SupportsOrientation()) renderer.PaperOrientation = printer_.GetOrientation();
  renderer.Cpi17Size = kSmall.Read(*this);
  renderer.Cpi12Size = kMedium.Read(*this);
  renderer.Cpi10Size = kLarge.Read(*this);
  // Must come before StoreLineDrawChoice, which writes the global flag and not the tick box.
  engine::BoxCharsAsLines = !Item(IDC_USE_LINE_DRAW).IsChecked();
  StoreLineDrawChoice();
  // Last, so that if the printer refuses the number, the renderer already has all its options and
  // the line drawing choice is stored.
  if (printer_.SupportsCopies()) printer_.SetCopies(Copies());
}

void TfrmPrintWindow::CancelClick() {
  Hide();
  host_.ShowPreviewer();
  if (!layout_changed_) return;
  host_.RunIfIdle([this](engine::tRenderer&) {
    // Cleared inside the job: if the previewer is busy and the job is not run, the flag stays set
    // and a later Cancel or OK lays out the pages.
    layout_changed_ = false;
    host_.ShowWithNewOptions();
  });
}

}  // namespace previewer
