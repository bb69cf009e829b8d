// Testing and making the registration of in-process COM servers. Nothing here throws.

#pragma once

#include <optional>
#include <string>

#include "win32/windows_api.h"

namespace loader {

// Whether the class is registered with an in-process server whose file exists.
bool isactivexreg(const std::string& program_id);

// The same as a text: "YES: " with the server and the class identifier, or "FAILED" with the cause.
std::string DiagnoseRegistration(const std::string& program_id);

// Calls the server's DllRegisterServer or DllUnregisterServer. Returns "SUCCESS", or a text that
// begins with "ERROR:".
std::string regsvr(const std::string& server_file, bool do_register = true);

// A text value of up to 255 bytes; the name "" is the key's default value.
std::optional<std::string> GetRegVal(HKEY key, const std::string& name);

// `path` with its environment variables expanded and trimmed, or as it is when that fails.
std::string XlatEnvVars(const std::string& path);

}  // namespace loader
