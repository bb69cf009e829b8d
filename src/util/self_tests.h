#pragma once

#include "runtime/runtime.h"

// Checks that a developer can start from the console of an installed program.
namespace util {

// Shows `Proper` above `TrueProper` for a few sentences, in one message box each.
void TestTrueProper(runtime::Screen& screen);

// Tries `StrTranInsideQuotes` and the ZIP writer. Failures are shown in a message box.
bool UnitTest_Util(runtime::Runtime& runtime);

}  // namespace util
