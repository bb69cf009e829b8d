#pragma once

#include <string>

#include "previewer/model/progress_gauge.h"
#include "previewer/model/viewer_screen.h"
#include "previewer/resources/resource_ids.h"
#include "win32/dialog.h"
#include "win32/handles.h"

namespace previewer {

// The borderless progress box of loads and print runs. It never takes the focus.
class TfrmLoading final : public win32::Dialog, public LoadingProgress {
 public:
  explicit TfrmLoading(HWND owner);

  engine::TGauge& Gauge() override { return gauge_; }

  void Loading() override { Begin("Loading File..."); }
  void Printing() { Begin("Printing..."); }

  // Both show "Done!" for a second.
  void DoneLoading() override;
  void DonePrinting() { DoneLoading(); }

  // Shows the window with a line over the gauge, or with the percentage when the text is blank.
  void SetMessage(const std::string& text) override;
  void Hide() override;

 private:
  Control lblLoading() const { return Item(IDC_LOADING_STATE); }
  Control gauge_bar() const { return Item(IDC_LOADING_GAUGE); }

  std::optional<LRESULT> OnMessage(const win32::Message& message) override;
  void OnCommand(int /*id*/, int /*code*/) override {}
  void OnTimer(int /*id*/) override { Hide(); }

  void Begin(const std::string& state);
  void ShowChange();
  void PaintGauge(const DRAWITEMSTRUCT& item) const;

  ProgressGauge gauge_;
  win32::UniqueFont state_font_;
  std::string txtMsg;
  bool working_ = true;
};

}  // namespace previewer
