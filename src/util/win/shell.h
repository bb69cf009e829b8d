#pragma once

#include <string>
#include <string_view>
#include <vector>

// Opening files and programs through the shell. Its result numbers above 32 mean success.
namespace util {

inline constexpr int kDefaultExpansionLength = 1024;

int ShellExec(const std::string& file, const std::string& folder = "",
              const std::string& operation = "Open", const std::string& parameters = "");

// Opens a file in its own folder. Gives an empty text, or else the reason why it failed.
std::string LaunchAssociatedFile(const std::string& file);

// Runs what `FillCommandTemplate` makes of the template; environment variables in the program's
// name are expanded. Values that it refuses give the shell's "access denied", 5.
int ExecWithPrms(std::string_view command_template, const std::string& folder,
                 const std::vector<std::string>& values);

// Expands "%NAME%". Empty when that fails or needs more than `buffer_length` characters.
std::string ExpEnvStr(const std::string& text, int buffer_length = kDefaultExpansionLength);

}  // namespace util
