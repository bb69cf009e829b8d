#pragma once

#include <string>

#include "runtime/runtime.h"

namespace util {

// Adds the classes that the table NAME.CLB defines to those that can be created by name. It and its
// memo file are looked for in the program's folder, the one above that, "CLASSES\", "..\" and the
// current folder. When they are nowhere, a message box says so and the result is false.
//
// Each record is a class: NAME, PARENT (blank for an empty object) and the memo PROPERTIES, whose
// lines "name = expression" are evaluated for each new object. A class that exists already stays.
bool OpenClass(runtime::Runtime& runtime, const std::string& name);

}  // namespace util
