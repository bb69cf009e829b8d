#pragma once

#include <string>
#include <string_view>

#include "runtime/runtime.h"

namespace util {

// The system message box's numbers. A type is the sum of a button set, an icon and a default
// button.
inline constexpr int mbxok = 0;
inline constexpr int mbxokcan = 1;
inline constexpr int mbxari = 2;
inline constexpr int mbxync = 3;
inline constexpr int mbxyesno = 4;
inline constexpr int mbxretrycan = 5;

inline constexpr int mbxstop = 16;
inline constexpr int mbxques = 32;
inline constexpr int mbxexcl = 48;
inline constexpr int mbxinfo = 64;

inline constexpr int mbxfirst = 0;
inline constexpr int mbxsecond = 256;
inline constexpr int mbxthird = 512;

inline constexpr int mbrok = 1;
inline constexpr int mbrcancel = 2;
inline constexpr int mbrabort = 3;
inline constexpr int mbrretry = 4;
inline constexpr int mbrignore = 5;
inline constexpr int mbryes = 6;
inline constexpr int mbrno = 7;

// Shows the system's box and returns its answer. The message "DEFINE CONSTANTS" shows nothing, and
// publishes the numbers above as public variables instead; it has no answer then, and gives true
// as does every routine without a result (runtime/binding/bind.h).
runtime::Value MessageBox(runtime::Runtime& runtime, std::string_view message, int type = mbxok,
                          std::string_view title = "");

// These return the number of the button clicked, from 1, or 0 for none. An empty title is "Note:".
// The first takes one of the button sets above; the second up to five captions separated by ";".
int MSGBOX(runtime::Runtime& runtime, std::string_view message, int buttons = mbxok,
           std::string_view title = "");
int MSGBOX(runtime::Runtime& runtime, std::string_view message, std::string_view captions,
           std::string_view title = "");

// The text wrapped for a message box, its lines separated by carriage returns.
std::string MsgBox2(std::string_view text);

}  // namespace util
