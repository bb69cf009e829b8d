// The automation object "BrixZip.Archive":
//
//   archive.Open path                  checks the archive whole, and raises an error if it is
//   unsound For Each entry In archive.Files
//     entry.FullPath = True            keeps the entry's stored folders
//     written = entry.Extract(folder)
//   Next
//   archive.Close

#pragma once

#include "win32/com.h"

namespace brixzip {

win32::ComPtr<IDispatch> MakeArchiveObject();

}  // namespace brixzip
