#pragma once

#include <optional>
#include <string>
#include <vector>

#include "previewer/main_window/keyboard.h"
#include "previewer/main_window/main_menu.h"
#include "previewer/main_window/page_view.h"
#include "previewer/main_window/tool_bar.h"
#include "previewer/model/viewer_screen.h"
#include "win32/message_loop.h"

namespace previewer {

// The frame around the menu, the toolbar, the page and the status bar. It knows nothing of
// documents: whatever the user does in it goes to one handler as a Command. It is created hidden.
class MainFrame final : public win32::Window, public ViewerScreen {
 public:
  explicit MainFrame(CommandHandler handler);
  ~MainFrame() override { Destroy(); }

  MainMenu& menu() { return menu_; }
  ToolBar& tool_bar() { return *tool_bar_; }
  PageView& page() { return *page_; }
  const PageView& page() const { return *page_; }
  const ToolBar& tool_bar() const { return *tool_bar_; }

  // Shows it in front of the other windows; the first time, maximised. It is painted once the
  // program waits for messages again, so that a window shown only for the length of a call costs
  // no painting.
  void Show();

  // Raises the command again when the viewer has become idle.
  void Postpone(Command command);
  bool IsPostponed(Command command) const;

  bool IsPrintEnabled() const { return print_enabled_; }
  void SetPrintEnabled(bool on);
  void SetPrintMode(bool on);

  engine::TGauge& RenderGauge() override { return tool_bar_->RenderGauge(); }
  void SetPaperSize(const SheetLayout& layout) override { page_->SetPaperSize(layout); }
  void ClearPage() override { page_->PageBitmap().Clear(); }
  void PaintPage() override;
  void ShowCaption(const std::string& caption) override;
  void ShowPageNumber(int page) override { tool_bar_->ShowNumber(tool_bar_->PageBox(), page); }
  void ShowZoom(int percent) override { tool_bar_->ShowNumber(tool_bar_->ZoomBox(), percent); }
  void ShowPageCount(int pages) override;
  void ShowStatus(const std::string& text) override { StatusBar.SetText(text); }
  void BecameIdle() override;

 private:
  std::optional<LRESULT> OnMessage(const win32::Message& message) override;
  void OnCommand(int id, int /*code*/) override { Raise(static_cast<Command>(id)); }
  void OnTimer(int /*id*/) override { keyboard_->tmrKeyRepeatTimer(); }
  void OnSize(int /*width*/, int /*height*/) override { FormResize(); }
  void OnClose() override { Raise(Command::kCloseWindow); }

  void Raise(Command command);
  void FormResize();
  void FocusPageBox();
  void OnActivate(bool active);
  bool FilterInput(MSG& message);

  CommandHandler handler_;
  MainMenu menu_;
  std::vector<Command> postponed_;
  bool print_enabled_ = true;
  bool ever_shown_ = false;
  HWND last_focus_ = nullptr;

  // Made once the window exists.
  std::optional<ToolBar> tool_bar_;
  std::optional<PageView> page_;
  win32::Control StatusBar;
  std::optional<Keyboard> keyboard_;
  std::optional<win32::MessageFilter> input_filter_;
};

}  // namespace previewer
