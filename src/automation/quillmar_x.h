#pragma once

#include "automation/interfaces.h"

namespace automation {

class TComServer;

// A new QuillmarX object, which `server` counts while it lives. docs/automation.md describes its
// members.
win32::ComPtr<IQuillmarX> MakeQuillmarX(TComServer& server);

}  // namespace automation
