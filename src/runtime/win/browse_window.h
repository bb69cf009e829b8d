#pragma once

#include <exception>
#include <string>
#include <vector>

#include "runtime/screen/views.h"
#include "runtime/win/modal_window.h"

namespace runtime {

// A read-only grid over a BrowseView, which must outlive it.
class BrowseWindow : public ModalWindow {
 public:
  explicit BrowseWindow(const BrowseView& view);

  // Returns when the user closes the window. A row that cannot be read closes it and throws.
  void Run();

 private:
  void AddColumns();
  const std::string& Cell(int row, int column);
  void OnSize(int width, int height) override;
  LRESULT OnNotify(NMHDR& notification) override;

  const BrowseView& view_;
  win32::Control grid_;
  int cached_row_ = -1;
  std::vector<std::string> cells_;
  std::exception_ptr failure_;
};

}  // namespace runtime
