#pragma once

#include <initializer_list>
#include <set>

#include "previewer/main_window/command.h"
#include "win32/windows_api.h"

namespace previewer {

// The menu bar, whose items can be hidden and disabled.
class MainMenu {
 public:
  MainMenu();

  // The window that is given the bar destroys it.
  HMENU bar() const { return bar_; }

  void SetVisible(std::initializer_list<Command> commands, bool visible);
  void SetEnabled(std::initializer_list<Command> commands, bool enabled);

  // False for a command whose item is hidden or disabled: its shortcut must not work either.
  bool Offers(Command command) const;

 private:
  void FillMenus();

  HMENU bar_;
  std::set<Command> hidden_ = {Command::mnuDocumentation};
  std::set<Command> disabled_ = {Command::mnuAgain};
};

}  // namespace previewer
