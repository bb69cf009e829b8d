// The program's version, from its own version resource.
#pragma once

#include <string>

namespace previewer {

// A text such as "FileDescription", or a sentence that begins "Error Getting File Version".
std::string GetVersionValue(const std::string& name);

// "major.minor", or empty when the version cannot be read.
const std::string& GetVersionNumber();

}  // namespace previewer
