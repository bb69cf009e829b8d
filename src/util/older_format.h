#pragma once

#include "runtime/runtime.h"

namespace util {

// Rewrites the selected area's table in the older format and opens it again as it was. Nobody else
// may have it open. Meanwhile its files are set aside under the name with an "X" for the stem's
// last character; a failure puts them back and is thrown. A name that does not lend itself to
// this is refused in a wait window.
void MakeDbf2x(runtime::Runtime& runtime);

}  // namespace util
