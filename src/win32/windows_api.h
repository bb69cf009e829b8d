// The one way to include <windows.h>. Other Windows headers go after this one.
// Call the "A" functions by their full names: the macros below would take names that we use.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#undef CopyFile
#undef DeleteFile
#undef DrawText
#undef FindText
#undef FindWindow
#undef GetObject
#undef GetUserName
#undef LoadImage
#undef MessageBox
#undef ReplaceFile
#undef StartDoc
#undef TextOut
#undef Yield
