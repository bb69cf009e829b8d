#include "previewer/main_window/main_menu.h"

#include <array>

#include "win32/error.h"

namespace previewer {
namespace {

enum Menu { kFile, kEdit, kView, kHelp };
constexpr std::array kTitles = {"&File", "&Edit", "&View", "&Help"};

// An item without a caption is a separator, which is hidden with the command that it names.
struct Item {
  Menu menu;
  Command command;
  const char* caption = nullptr;
};

constexpr auto kItems = std::to_array<Item>({
    {kFile, Command::kOpenFile, "&Open File...\tCtrl+O"},
    {kFile, Command::kOpenFile},
    {kFile, Command::kSaveAs, "Save &As...\tCtrl+S"},
    {kFile, Command::kSaveAsPdf, "Save As PD&F..."},
    {kFile, Command::kSaveAsGraphic, "Save As &Graphic...\tCtrl+G"},
    {kFile, Command::kSaveAsGraphic},
    {kFile, Command::kPrintSetup, "Print &Setup..."},
    {kFile, Command::kPrint, "&Print\tCtrl+P"},
    {kFile, Command::kPrint},
    {kFile, Command::kExit, "E&xit"},

    {kEdit, Command::kAddAutoText, "Add &Auto Text"},
    {kEdit, Command::kEditText, "Edit &Auto Text"},
    {kEdit, Command::kEditText},
    {kEdit, Command::kModifyReport, "&Modify Report\tCtrl+M"},
    {kEdit, Command::kFind, "&Find\tCtrl+F"},
    {kEdit, Command::kFindAgain, "&Again\tCtrl+A"},

    {kView, Command::kZoomOut, "Zoom &Out"},
    {kView, Command::kZoomIn, "Zoom &In"},
    {kView, Command::kZoomIn},
    {kView, Command::kPrevPage, "&Prev Page"},
    {kView, Command::kNextPage, "&Next Page"},
    {kView, Command::kNextPage},
    {kView, Command::kFirstPage, "&First Page"},
    {kView, Command::kLastPage, "&Last Page"},
    {kView, Command::kLastPage},
    {kView, Command::kModifyReport, "&Source"},
    {kView, Command::kRefresh, "&Refresh\tF5"},

    {kHelp, Command::kHelp, "Quillmar Documentation"},
    {kHelp, Command::kAbout, "&About"},
});

void SetMembership(std::set<Command>& set, std::initializer_list<Command> commands, bool member) {
  for (const Command command : commands) {
    if (member) {
      set.insert(command);
    } else {
      set.erase(command);
    }
  }
}

}  // namespace

MainMenu::MainMenu() : bar_(win32::Check(CreateMenu(), "Cannot create the menu")) {
  for (const char* title : kTitles) {
    AppendMenuA(bar_, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), title);
  }
  FillMenus();
}

void MainMenu::SetVisible(std::initializer_list<Command> commands, bool visible) {
  SetMembership(hidden_, commands, !visible);
  FillMenus();
}

void MainMenu::SetEnabled(std::initializer_list<Command> commands, bool enabled) {
  SetMembership(disabled_, commands, !enabled);
  FillMenus();
}

bool MainMenu::Offers(Command command) const {
  return !hidden_.contains(command) && !disabled_.contains(command);
}

// Windows cannot hide a menu item, so the menus are made anew from those that are to be seen.
void MainMenu::FillMenus() {
  for (const Menu menu : {kFile, kEdit, kView, kHelp}) {
    HMENU popup = GetSubMenu(bar_, menu);
    while (GetMenuItemCount(popup) > 0) DeleteMenu(popup, 0, MF_BYPOSITION);
  }
  for (const Item& item : kItems) {
    if (hidden_.contains(item.command)) continue;
    HMENU popup = GetSubMenu(bar_, item.menu);
    if (item.caption) {
      const UINT state = disabled_.contains(item.command) ? MF_GRAYED : MF_ENABLED;
      AppendMenuA(popup, MF_STRING | state, IdOf(item.command), item.caption);
    } else {
      AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
    }
  }
}

}  // namespace previewer
