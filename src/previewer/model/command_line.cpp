/*
 * Turns the program's parameters into requests to the previewer. Parse goes through them once and
 * records what each one asks for, while HasSwitch searches them afresh for a single name and takes
 * nothing from Parse's result. Spellings are compared without regard to case.
 */
#include "previewer/model/command_line.h"

#include <algorithm>
#include <initializer_list>

#include "base/ascii.h"

namespace previewer {
namespace {

bool IsSwitch(std::string_view parameter) {
  return parameter.starts_with('-') || parameter.starts_with('/');
}

bool IsOneOf(std::string_view parameter, std::initializer_list<std::string_view> spellings) {
  return std::any_of(spellings.begin(), spellings.end(), [&](std::string_view spelling) {
    return base::EqualsIgnoreCase(parameter, spelling);
  });
}

}  // namespace

bool HasSwitch(Parameters parameters, std::string_view name) {
  return std::any_of(parameters.begin(), parameters.end(), [&](std::string_view parameter) {
    // IsSwitch goes first because it guarantees one character, without which substr(1) would
    // throw.
    return IsSwitch(parameter) && base::EqualsIgnoreCase(parameter.substr(1), name);
  });
}

CommandLine CommandLine::Parse(Parameters parameters) {
  CommandLine line;
  for (const std::string& parameter : parameters) {
    if (IsOneOf(parameter, {"/DELETE", "/DEL", "/D"})) {
      line.DeleteDocument = true;
    } else if (IsOneOf(parameter, {"/REGSVR", "/REG", "/R"})) {
      line.registrations.push_back(Registration::kRegister);
    } else if (IsOneOf(parameter, {"/UNREGSVR", "/UNREG", "/U"})) {
      line.registrations.push_back(Registration::kUnregister);
    } else if (IsOneOf(parameter, {"/PREVIEW", "/VIEW", "/V"})) {
      line.PreviewSwitch = true;
    } else if (IsOneOf(parameter, {"/PRINT", "/P"})) {
      line.PrintSwitch = true;
    } else if (!parameter.empty() && !IsSwitch(parameter)) {
      // An empty parameter is no switch to IsSwitch, so without its own test it would wipe out a
      // path given earlier.
      line.document = parameter;
    }
  }
  // "/R" alone sets this, but "/R" with a path does not, since every parameter is counted.
  line.only_registers = parameters.size() == 1 && !line.registrations.empty();
  return line;
}

}  // namespace previewer
