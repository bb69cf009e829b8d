#pragma once

#include "automation/interfaces.h"
#include "automation/type_library.h"

namespace automation {

// A new document object, whose spans give placeholder texts. Neither it nor they keep the process
// alive.
win32::ComPtr<IQuillmarXDocument> MakeDocument(const TypeLibrary& library);

}  // namespace automation
