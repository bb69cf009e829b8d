// What is installed on the system. A list that cannot be read is empty.
#pragma once

#include <string>
#include <vector>

#include "win32/windows_api.h"

namespace previewer {

// Local printers and connections to shared ones.
std::vector<std::string> InstalledPrinters();

// Empty when there is none.
std::string DefaultPrinterName();

// The typefaces that a device can show, each once.
std::vector<std::string> InstalledFaces(HDC dc);

}  // namespace previewer
