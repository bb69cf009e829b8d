// Choosing a printer and setting it up. The dialog and the jobs have files of their own.
#include "previewer/gdi/spooler_printer.h"

#include <algorithm>
#include <limits>

#include "previewer/gdi/installed.h"

namespace previewer {
namespace {

using engine::PrinterError;

// A code that does not fit the printer's settings names nothing.
std::optional<short> AsCode(int code) {
  if (code < 1 || code > std::numeric_limits<short>::max()) return std::nullopt;
  return static_cast<short>(code);
}

}  // namespace

// The first call also picks the current printer, through Refresh.
const std::vector<std::string>& SpoolerPrinter::Printers() {
  if (!printers_) Refresh();
  return *printers_;
}

void SpoolerPrinter::Refresh() {
  const std::vector<std::string>& names = printers_.emplace(InstalledPrinters());
  const auto installed = [&](const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  // During a job the printer stays current even if it has left the list, since Choose would throw.
  if (printing_ || installed(name_)) return;
  std::string name = DefaultPrinterName();
  // The default may be missing from the list; then the first printer is taken, or the empty name
  // when there are none.
  if (!installed(name)) name = names.empty() ? "" : names.front();
  Choose(name);
}

int SpoolerPrinter::PrinterIndex() {
  // Must come before name_ is read, because loading the list may set it.
  const std::vector<std::string>& names = Printers();
  const auto current = std::find(names.begin(), names.end(), name_);
  return current == names.end() ? -1 : static_cast<int>(current - names.begin());
}

std::string SpoolerPrinter::PrinterName() { return PrinterIndex() < 0 ? "" : name_; }

void SpoolerPrinter::SetPrinterIndex(int index) {
  if (index < 0 || index >= std::ssize(Printers())) throw PrinterError("There is no such printer.");
  Choose(Printers()[static_cast<std::size_t>(index)]);
}

void SpoolerPrinter::SelectDefaultPrinter() {
  const std::vector<std::string>& names = Printers();
  const auto found = std::find(names.begin(), names.end(), DefaultPrinterName());
  if (found == names.end()) throw PrinterError("There is no default printer.");
  Choose(*found);
}

// Forgets what belonged to the old printer but keeps setup_, which is laid over the next one's
// settings. Disconnect comes first, so that a running job throws before anything has changed.
void SpoolerPrinter::Choose(const std::string& name) {
  if (name == name_) return;
  Disconnect();
  name_ = name;
  user_mode_.reset();
  faces_.reset();
}

bool SpoolerPrinter::HasPrinters() { return !Printers().empty(); }

void SpoolerPrinter::Reselect() {
  Disconnect();
  Refresh();
}

const std::string& SpoolerPrinter::CurrentName() {
  if (!HasPrinters()) throw PrinterError("No printers are installed.");
  return name_;
}

// The user's own settings, read from the driver at first need. The document's choices stay apart
// in setup_, so dropping them brings these back untouched.
DeviceMode& SpoolerPrinter::UserMode() {
  if (!user_mode_) user_mode_ = DeviceMode::DefaultsOf(CurrentName());
  return *user_mode_;
}

HDC SpoolerPrinter::Connect() {
  if (dc_) return dc_.get();
  // UserMode() has to run before name_ is used: at first use it is what loads the list and picks a
  // printer.
  const DeviceMode mode = UserMode().With(setup_);
  dc_.reset(CreateDCA("WINSPOOL", name_.c_str(), nullptr, mode.get()));
  if (!dc_) throw PrinterError("The driver of \"" + name_ + "\" could not be loaded.");
  canvas_.Attach(dc_.get());
  return dc_.get();
}

// Each change of printer or settings passes through here, and the next Connect builds a context
// with the new values. The canvas lets go first, so that it never holds a deleted context.
void SpoolerPrinter::Disconnect() {
  if (printing_) throw PrinterError("The printer is busy with a job.");
  canvas_.Attach(nullptr);
  dc_.reset();
}

// Turns a missing printer or a driver that does not load into null, where Connect throws.
HDC SpoolerPrinter::Handle() {
  try {
    return Connect();
  } catch (const PrinterError&) {
    return nullptr;
  }
}

bool SpoolerPrinter::HasDeviceContext() { return Handle() != nullptr; }

int SpoolerPrinter::GetDeviceCaps(engine::DeviceCap capability) {
  return ::GetDeviceCaps(Connect(), static_cast<int>(capability));
}

bool SpoolerPrinter::Offers(DWORD field) {
  try {
    // The driver marks in dmFields which members of the record it uses.
    return (UserMode()->dmFields & field) != 0;
  } catch (const PrinterError&) {
    return false;
  }
}

bool SpoolerPrinter::SupportsOrientation() { return Offers(DM_ORIENTATION); }
bool SpoolerPrinter::SupportsCopies() { return Offers(DM_COPIES); }

engine::Orientation SpoolerPrinter::GetOrientation() {
  const bool landscape =
      setup_.orientation.value_or(UserMode()->dmOrientation) == DMORIENT_LANDSCAPE;
  return landscape ? engine::Orientation::kLandscape : engine::Orientation::kPortrait;
}

void SpoolerPrinter::SetOrientation(engine::Orientation orientation) {
  // Compares with the orientation in effect, so asking for what the user's settings already give
  // stores nothing and keeps the context.
  if (orientation == GetOrientation()) return;
  const bool landscape = orientation == engine::Orientation::kLandscape;
  ChangeSetup(setup_.orientation, landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
}

void SpoolerPrinter::SetPaperSize(int paper) { ChangeSetup(setup_.paper, paper); }
void SpoolerPrinter::SetPrinterBin(int bin) { ChangeSetup(setup_.bin, bin); }

// A code outside 1 to 32767, such as 0 or 40000, clears the choice. Repeating the present choice
// returns before Disconnect, so it keeps the context and is allowed during a job.
void SpoolerPrinter::ChangeSetup(std::optional<short>& choice, int code) {
  if (choice == AsCode(code)) return;
  Disconnect();
  choice = AsCode(code);
}

void SpoolerPrinter::RestoreUserSetup() {
  if (setup_ == PageSetup{}) return;
  // An open job keeps its page; its context is dropped when it ends.
  if (!printing_) Disconnect();
  setup_ = {};
}

int SpoolerPrinter::Copies() { return UserMode()->dmCopies; }

void SpoolerPrinter::SetCopies(int copies) {
  if (copies == Copies()) return;
  Disconnect();
  // Copies go into the user's settings, not setup_, so RestoreUserSetup leaves them alone. A
  // number that does not fit, such as 0, becomes 1.
  UserMode()->dmCopies = AsCode(copies).value_or(1);
}

const std::vector<std::string>& SpoolerPrinter::FaceNames() {
  // Kept until Choose takes another printer.
  if (!faces_) faces_ = InstalledFaces(Connect());
  return *faces_;
}

const std::vector<std::string>& SpoolerPrinter::ScreenFaceNames() {
  if (!screen_faces_) {
    screen_faces_ = InstalledFaces(win32::UniqueDc(CreateCompatibleDC(nullptr)).get());
  }
  return *screen_faces_;
}

}  // namespace previewer
