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
    {kFile, Command::mnuOpenFile, "&Open File...\tCtrl+O"},
    {kFile, Command::mnuOpenFile},
    {kFile, Command::mnuSaveAs, "Save &As...\tCtrl+S"},
    {kFile, Command::mnuSaveAsPDF, "Save As PD&F..."},
    {kFile, Command::mnuSaveAsGraphic, "Save As &Graphic...\tCtrl+G"},
    {kFile, Command::mnuSaveAsGraphic},
    {kFile, Command::mnuPrinterSetup, "Print &Setup..."},
    {kFile, Command::mnuPrint, "&Print\tCtrl+P"},
    {kFile, Command::mnuPrint},
    {kFile, Command::mnuExit, "E&xit"},

    {kEdit, Command::mnuAddAutoText, "Add &Auto Text"},
    {kEdit, Command::cmdEditText, "Edit &Auto Text"},
    {kEdit, Command::cmdEditText},
    {kEdit, Command::mnuModifyReport, "&Modify Report\tCtrl+M"},
    {kEdit, Command::mnuFind, "&Find\tCtrl+F"},
    {kEdit, Command::mnuAgain, "&Again\tCtrl+A"},

    {kView, Command::mnuZoomOut, "Zoom &Out"},
    {kView, Command::mnuZoomIn, "Zoom &In"},
    {kView, Command::mnuZoomIn},
    {kView, Command::mnuPrevPage, "&Prev Page"},
    {kView, Command::mnuNextPage, "&Next Page"},
    {kView, Command::mnuNextPage},
    {kView, Command::mnuFirstPage, "&First Page"},
    {kView, Command::mnuLastPage, "&Last Page"},
    {kView, Command::mnuLastPage},
    {kView, Command::mnuModifyReport, "&Source"},
    {kView, Command::mnuRefresh, "&Refresh\tF5"},

    {kHelp, Command::mnuDocumentation, "Quillmar Documentation"},
    {kHelp, Command::mnuAbout, "&About"},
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
