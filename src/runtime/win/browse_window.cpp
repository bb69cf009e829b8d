#include "runtime/win/browse_window.h"

#include <algorithm>

#include "runtime/win/fonts.h"
#include "win32/gdi.h"

namespace runtime {
namespace {

int ColumnWidth(const BrowseView::Column& column) {
  const HFONT font = win32::InterfaceFont();
  return std::max(MeasureText(font, "0").cx * column.characters,
                  MeasureText(font, column.heading).cx) +
         win32::Scaled(20);
}

}  // namespace

BrowseWindow::BrowseWindow(const BrowseView& view) : view_(view) {
  int width = GetSystemMetrics(SM_CXVSCROLL);
  for (const BrowseView::Column& column : view.columns) width += ColumnWidth(column);
  CreateModal({.class_name = "LoaderBrowseWindow",
               .title = view.title,
               .style = (WS_OVERLAPPEDWINDOW & ~WS_MINIMIZEBOX) | WS_CLIPCHILDREN},
              std::min(std::max(width, win32::Scaled(300)), GetSystemMetrics(SM_CXSCREEN) * 3 / 4),
              GetSystemMetrics(SM_CYSCREEN) / 2);

  grid_ = win32::Control::Create(handle_, 100, WC_LISTVIEWA, "",
                                 WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL |
                                     LVS_SHOWSELALWAYS | LVS_NOSORTHEADER);
  grid_.Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
             LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
  AddColumns();
  grid_.Send(LVM_SETITEMCOUNT, view.row_count);
  ListView_SetItemState(grid_.handle(), 0, LVIS_SELECTED | LVIS_FOCUSED,
                        LVIS_SELECTED | LVIS_FOCUSED);
  grid_.SetBounds(0, 0, ClientRect().right, ClientRect().bottom);
}

void BrowseWindow::Run() {
  RunModal(grid_);
  if (failure_) std::rethrow_exception(failure_);
}

void BrowseWindow::AddColumns() {
  int index = 0;
  for (BrowseView::Column column : view_.columns) {
    const LVCOLUMNA description = {.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT,
                                   .fmt = column.right_aligned ? LVCFMT_RIGHT : LVCFMT_LEFT,
                                   .cx = ColumnWidth(column),
                                   .pszText = column.heading.data()};
    grid_.Send(LVM_INSERTCOLUMNA, index++, &description);
  }
}

const std::string& BrowseWindow::Cell(int row, int column) {
  if (row != cached_row_) {
    cells_ = view_.row(row);
    cached_row_ = row;
  }
  return cells_.at(static_cast<std::size_t>(column));
}

void BrowseWindow::OnSize(int width, int height) { grid_.SetBounds(0, 0, width, height); }

LRESULT BrowseWindow::OnNotify(NMHDR& notification) {
  if (notification.code != LVN_GETDISPINFOA || failure_) return 0;
  const LVITEMA& item = reinterpret_cast<NMLVDISPINFOA&>(notification).item;
  if ((item.mask & LVIF_TEXT) == 0) return 0;
  try {
    lstrcpynA(item.pszText, Cell(item.iItem, item.iSubItem).c_str(), item.cchTextMax);
  } catch (const std::exception&) {
    failure_ = std::current_exception();
    End(0);
  }
  return 0;
}

}  // namespace runtime
