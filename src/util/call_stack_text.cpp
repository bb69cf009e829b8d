#include "util/call_stack_text.h"

#include <utility>

namespace util {

std::string dbgCallStack(runtime::Runtime& runtime) {
  std::string text = " CallStack=";
  for (const std::string& program : runtime.call_stack()) text += " -> " + program;
  return text;
}

std::string dbgRelProg(runtime::Runtime& runtime, int levels) {
  const std::vector<std::string>& programs = runtime.call_stack();
  if (levels < 0 || std::cmp_greater_equal(levels, programs.size())) return "";
  return *(programs.rbegin() + levels);
}

}  // namespace util
