#pragma once

#include <string>

namespace util {

// A letter for each key and button that is down now, upper case for the left one and lower case for
// the right one, in the order "SsCcAaMm": Shift, Ctrl, Alt, mouse.
std::string ShiftKeyStates();

}  // namespace util
