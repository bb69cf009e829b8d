#pragma once

#include <optional>
#include <string>

#include "loader/package_procedures.h"
#include "loader/services.h"
#include "loader/win/focus_taker.h"
#include "loader/win/screen_user.h"
#include "loader/win/system_clock.h"
#include "loader/win/windows_programs.h"
#include "loader/win/wininet_client.h"
#include "loader/win/zip_component.h"
#include "runtime/runtime.h"
#include "runtime/win/windows_screen.h"
#include "win32/com.h"

namespace loader {

// The program, from its start to the end of the application.
class Launcher {
 public:
  // Sets the run time up and finds the folders, the icon and the package.
  Launcher();

  // The parameter is, in any case:
  //   empty          check for updates, then run the package that has this program's name
  //   "UPDATE"       replace the other copies of the launcher with this one
  //   "UPDATE,RUN"   the same, and then as without a parameter
  //   anything else  the name of a program to run instead
  // Throws runtime::Quit when the program is to end before its time.
  void Run(const std::string& parameter);

 private:
  void PublishFolders();
  void TakeIcon();
  void RunNamedProgram(std::string name);
  void UpdateAndRun();

  win32::Apartment apartment_;
  win32::UniqueIcon icon_;
  runtime::WindowsScreen screen_;
  runtime::Runtime runtime_;

  ScreenUser user_{screen_};
  ZipComponent archives_{user_};
  SystemClock clock_;
  WinInetClient internet_;
  PackageProcedures packages_{runtime_};
  WindowsPrograms programs_;
  Services services_;

  std::string stem_;
  std::string cMainAppFile;
  std::optional<frmMainWindowFocusTaker> goFrmMainWindowFocusTaker;
};

}  // namespace loader
