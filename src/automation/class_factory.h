#pragma once

#include "win32/com.h"

namespace automation {

class TComServer;

// The factory of QuillmarX objects, any number of which one process serves.
win32::ComPtr<IClassFactory> MakeClassFactory(TComServer& server);

}  // namespace automation
