#include "loader/win/update_form.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/ascii.h"
#include "loader/update_list.h"
#include "loader/win/resource.h"
#include "runtime/error.h"
#include "win32/dialog.h"
#include "win32/gdi.h"

namespace loader {
namespace {

constexpr int kNameColumnPixels = 250;
constexpr int kStatusColumnPixels = 80;

std::string WithEditLineEnds(std::string_view text) {
  return base::ReplaceAll(base::ReplaceAll(base::ReplaceAll(text, "\r\n", "\n"), "\r", "\n"), "\n",
                          "\r\n");
}

// Events only note what the user asked for. Run() does it, outside any window procedure, so that
// an operation cannot be entered twice and a package may end the program from inside one.
class frmUpdateSoftware final : public win32::Dialog {
 public:
  explicit frmUpdateSoftware(Services& services)
      : Dialog(IDD_UPDATE_SOFTWARE), list_(services, [this] { ShowLines(); }) {}

  // Shows the form, and checks at once where the user is not to be asked. False when the form is
  // not wanted, or no longer.
  bool Init(runtime::WindowsScreen& screen) {
    const UpdateList::Opening opening = list_.opening();
    if (opening == UpdateList::Opening::kNotAtAll) return false;
    CreateModeless(nullptr);
    screen.RegisterWindow("LoaderUpdateForm", reinterpret_cast<std::intptr_t>(handle()));
    Send(WM_SETICON, ICON_BIG, screen.icon());
    SetVisible(true);
    SetForegroundWindow(handle());
    if (opening == UpdateList::Opening::kAskingUser) return true;
    doOk();
    return list_.HasUpdates();
  }

  void Run() {
    while (request_ != Request::kClose) {
      request_ = Request::kNone;
      if (!win32::DispatchMessagesUntil([this] { return request_ != Request::kNone; })) return;
      if (request_ == Request::kOk) doOk();
      if (request_ == Request::kActivate) ActivateLine();
    }
  }

 private:
  enum class State { kCheck, kDoUpdates };
  enum class Request { kNone, kOk, kClose, kActivate };

  void OnInit() override {
    // A list box counts its tab stops in dialog units.
    RECT hundred_units{0, 0, 100, 0};
    MapDialogRect(handle(), &hundred_units);
    const auto units = [&](int pixels) {
      return MulDiv(win32::Scaled(pixels), 100, hundred_units.right);
    };
    std::array stops = {units(kNameColumnPixels), units(kNameColumnPixels + kStatusColumnPixels)};
    Item(IDC_APPLICATIONS).Send(LB_SETTABSTOPS, stops.size(), stops.data());
    ShowLines();
    FocusItem(IDC_APPLICATIONS);
  }

  void OnCommand(int id, int code) override {
    if (id == IDC_APPLICATIONS && code == LBN_SELCHANGE) nListIndex_assign();
    if (id == IDCANCEL) request_ = Request::kClose;
    if (request_ != Request::kNone) return;
    if (id == IDC_APPLICATIONS && code == LBN_DBLCLK) request_ = Request::kActivate;
    if (id == IDOK) request_ = Request::kOk;
  }

  void doOk() {
    RedrawWindow(handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (state_ == State::kCheck) {
      list_.Check();
      win32::DispatchPendingMessages();  // A second click meanwhile did not mean "Get Updates".
      state_ = State::kDoUpdates;
      ShowDescriptionBox();
      OfferUpdates();
    } else {
      if (list_.GetUpdates()) throw runtime::Quit();
      request_ = Request::kClose;
    }
  }

  void ActivateLine() {
    const std::optional<std::string> error = list_.Activate(nListIndex());
    ShowLines();
    if (!error) return;
    ShowDescriptionBox();
    cDesc().SetText(*error);
  }

  win32::Control cDesc() const { return Item(IDC_DESCRIPTION); }

  size_t nListIndex() const {
    return static_cast<size_t>(std::max<LRESULT>(Item(IDC_APPLICATIONS).Send(LB_GETCURSEL), 0));
  }

  void nListIndex_assign() const {
    cDesc().SetText(WithEditLineEnds(list_.Description(nListIndex())));
  }

  void ShowLines() const {
    const win32::Control list = Item(IDC_APPLICATIONS);
    const size_t selected = nListIndex();
    const LRESULT top = list.Send(LB_GETTOPINDEX);
    list.Send(WM_SETREDRAW, FALSE);
    list.Send(LB_RESETCONTENT);
    for (const auto& [name, status, detail] : list_.Lines()) {
      list.Send(LB_ADDSTRING, 0, (name + '\t' + status + '\t' + detail).c_str());
    }
    list.Send(LB_SETCURSEL, selected);
    list.Send(LB_SETTOPINDEX, top);
    list.Send(WM_SETREDRAW, TRUE);
    RedrawWindow(list.handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }

  void ShowDescriptionBox() const {
    constexpr int kGapPixels = 8;
    const win32::Control list = Item(IDC_APPLICATIONS);
    const RECT bounds = list.ScreenRect();
    const int bottom = Item(IDC_DESCRIPTION_LABEL).ScreenRect().top - win32::Scaled(kGapPixels);
    SetWindowPos(list.handle(), nullptr, 0, 0, win32::Width(bounds), bottom - bounds.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    Item(IDC_DESCRIPTION_LABEL).SetVisible(true);
    cDesc().SetVisible(true);
    nListIndex_assign();
  }

  void OfferUpdates() {
    Item(IDOK).SetText("Get &Updates");
    if (list_.HasUpdates()) {
      Item(IDC_INSTRUCTION)
          .SetText(
              R"(Click "Get Updates" to download the updates listed below marked "Available")");
      return;
    }
    Item(IDCANCEL).SetText("&Close");
    Send(DM_SETDEFID, IDCANCEL);
    FocusItem(IDCANCEL);
    Item(IDOK).SetEnabled(false);
  }

  UpdateList list_;
  State state_ = State::kCheck;
  Request request_ = Request::kNone;
};

}  // namespace

bool CheckForUpdates2(Services& services, runtime::WindowsScreen& screen) {
  if (!services.archives.EnsureBrixZip()) return true;
  frmUpdateSoftware form(services);
  if (form.Init(screen)) form.Run();
  return true;
}

}  // namespace loader
