#pragma once

#include "../routine_fixture.h"
#include "support/temp_folder.h"
#include "util/win/windows_library.h"
#include "win32/windows_api.h"

namespace util {

// The whole library over the real Windows API. The variable `folder` names an empty folder.
class WindowsFixture : public RoutineFixture {
 protected:
  WindowsFixture() {
    Util(runtime_);
    Set("folder", folder_.path());
  }

  support::TempFolder folder_;
};

}  // namespace util
