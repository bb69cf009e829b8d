#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace previewer {

// The parameters of the command line, without the program's own path.
using Parameters = std::span<const std::string>;

// True when a parameter is `name`, in any case, after one "-" or "/".
bool HasSwitch(Parameters parameters, std::string_view name);

enum class Registration { kRegister, kUnregister };

// What the command line asks of the previewer. Switches that it does not know, such as those of
// the automation server, are passed over.
struct CommandLine {
  static CommandLine Parse(Parameters parameters);

  std::string document;         // a path or an address; the last one given wins
  bool DeleteDocument = false;  // /DELETE
  bool PreviewSwitch = false;   // /PREVIEW: stay open after /PRINT
  bool PrintSwitch = false;     // /PRINT

  std::vector<Registration> registrations;  // /REGSVR and /UNREGSVR, in the order given
  bool only_registers = false;              // one of them is the only parameter
};

}  // namespace previewer
