#include "loader/win/launcher.h"

#include "base/ascii.h"
#include "base/environment.h"
#include "base/file_system.h"
#include "base/path.h"
#include "loader/file_swap.h"
#include "loader/procedures.h"
#include "loader/self_replacement.h"
#include "loader/win/loader_sets.h"
#include "loader/win/windows_procedures.h"
#include "runtime/packages/package.h"
#include "runtime/win/module.h"
#include "util/win/scrambler_setting.h"
#include "win32/module.h"

namespace loader {
namespace {

constexpr double kGoodbyeSeconds = 0.5;

Folders FoldersAtStart(const RunningLauncher& launcher) {
  const std::string current = base::JoinPath(base::FullPath("."), "");
  return {.gcProgDir = base::FolderOf(launcher.path), .gcDataDir = current, .gcModDir = current};
}

std::string UpdateHost() {
  const std::string host = win32::IniValue(win32::ProgramFolder() + "LOADER.INI", "Update", "Host");
  return host.empty() ? "localhost" : host;
}

}  // namespace

Launcher::Launcher()
    : runtime_(screen_, runtime::LoadModule),
      services_{.launcher = programs_.DescribeRunningLauncher(),
                .update_host = UpdateHost(),
                .scrambler = util::ConfiguredScrambler(),
                .archives = archives_,
                .clock = clock_,
                .internet = internet_,
                .packages = packages_,
                .programs = programs_,
                .user = user_},
      stem_(base::StemOf(services_.launcher.path)) {
  InitLoaderSets(runtime_, screen_);
  BindProcedures(runtime_.library(), services_);
  BindWindowsProcedures(runtime_.library(), services_, screen_);

  services_.folders = FoldersAtStart(services_.launcher);
  PublishFolders();
  FileSwap::Recover(services_.folders.gcDataDir);
  TakeIcon();
  cMainAppFile = FindPackage(services_.folders, stem_).value_or(stem_);
}

void Launcher::Run(const std::string& parameter) {
  const runtime::ProgramScope scope(runtime_, "loader");
  const bool update_only = base::EqualsIgnoreCase(parameter, "UPDATE");
  if (update_only || base::EqualsIgnoreCase(parameter, "UPDATE,RUN")) {
    cMainAppFile = ReplaceLauncherCopies(services_, cMainAppFile);
    if (!update_only) UpdateAndRun();
  } else if (parameter.empty()) {
    UpdateAndRun();
  } else {
    RunNamedProgram(parameter);
  }
}

void Launcher::PublishFolders() {
  runtime_.variables().SetPublic("gcProgDir", services_.folders.gcProgDir);
  runtime_.variables().SetPublic("gcDataDir", services_.folders.gcDataDir);
  runtime_.variables().SetPublic("gcModDir", services_.folders.gcModDir);
}

void Launcher::TakeIcon() {
  const std::optional<std::string> path = FindIcon(services_.folders, stem_);
  if (!path) return;
  icon_.reset(static_cast<HICON>(
      LoadImageA(nullptr, path->c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE)));
  if (icon_) screen_.SetIcon(icon_.get());
}

// A program is a procedure of the library, such as the console, or a package.
void Launcher::RunNamedProgram(std::string name) {
  if (base::EqualsIgnoreCase(base::FileNameOf(name), stem_))
    name = base::WithExtension(name, ".app");
  screen_.ShowMainWindow();
  runtime_.Attempt("DO " + name, [&] {
    if (runtime_.library().HasProcedure(name) && !runtime::FindPackage(runtime_, name)) {
      runtime_.Call(name);
    } else {
      runtime::RunPackage(runtime_, name);
    }
  });
}

void Launcher::UpdateAndRun() {
  goFrmMainWindowFocusTaker.emplace(screen_);
  bool plRun = true;
  if (WinInetClient::CanReach(services_.update_host)) {
    const std::string check =
        WantsMessageBoxCheck(services_.folders) ? "CheckForUpdates1" : "CheckForUpdates2";
    runtime_.Attempt("plRun = " + check + "()", [&] { plRun = runtime_.Call(check).is_true(); });
  }
  screen_.ShowMainWindow();
  if (!plRun) {
    user_.FlashWait("Goodbye", kGoodbyeSeconds);
  } else if (base::FileExists(cMainAppFile)) {
    runtime_.Attempt("DO " + cMainAppFile, [this] { runtime::RunPackage(runtime_, cMainAppFile); });
  }
}

}  // namespace loader
