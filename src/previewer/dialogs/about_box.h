#pragma once

#include "previewer/model/marquee.h"
#include "previewer/resources/resource_ids.h"
#include "win32/dialog.h"
#include "win32/handles.h"

namespace previewer {

// The modeless About box. It is created when it is first shown, and kept.
class TfrmAbout final : public win32::Dialog {
 public:
  TfrmAbout();

  // Falls back to a message box when the window cannot be created.
  void ShowAboutBox(HWND owner);

 private:
  Control lblTitle() const { return Item(IDC_TITLE); }
  Control lblMarquee() const { return Item(IDC_MARQUEE); }
  Control txtVersion() const { return Item(IDC_VERSION_LINES); }

  void OnInit() override;
  void OnCommand(int id, int code) override;
  void OnTimer(int id) override;
  std::optional<LRESULT> OnMessage(const win32::Message& message) override;

  void Paint(const DRAWITEMSTRUCT& item) const;

  Marquee marquee_;
  bool scrolling_ = false;
  win32::UniqueFont title_font_;
  win32::UniqueFont marquee_font_;
};

}  // namespace previewer
