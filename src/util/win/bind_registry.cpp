#include "base/rounding.h"
#include "runtime/binding/bind.h"
#include "util/win/registry.h"
#include "util/win/windows_library.h"

namespace util {
namespace {

using runtime::Runtime;
using runtime::Value;
using Text = const std::string&;

// Callers write the roots as signed or as unsigned numbers.
RegistryHandle Root(double number) {
  return static_cast<RegistryHandle>(base::Truncate<std::int64_t>(number));
}

Value TrueOrNull(bool succeeded) { return succeeded ? Value(true) : Value::Null(); }

Value ReportDeletion(Runtime& runtime, int code) {
  runtime.variables().Release("_util_error");
  runtime.variables().SetPublic("_util_error", code);
  return TrueOrNull(code == 0);
}

}  // namespace

void BindRegistry(runtime::Library& library) {
  using runtime::Bind;
  Bind(library, "util_HKEY_CLASSES_ROOT", &util_HKEY_CLASSES_ROOT);
  Bind(library, "util_HKEY_CURRENT_USER", &util_HKEY_CURRENT_USER);
  Bind(library, "util_HKEY_LOCAL_MACHINE", &util_HKEY_LOCAL_MACHINE);
  Bind(library, "util_HKEY_USERS", &util_HKEY_USERS);
  Bind(library, "CreateRegistryKey",
       [](double root, Text path) { return CreateRegistryKey(Root(root), path); });
  Bind(library, "DeleteRegistryKey", [](Runtime& runtime, double root, Text path) {
    return ReportDeletion(runtime, DeleteRegistryKey(Root(root), path));
  });
  Bind(library, "DeleteRegistryValue", [](Runtime& runtime, double root, Text path, Text name) {
    return ReportDeletion(runtime, DeleteRegistryValue(Root(root), path, name));
  });
  Bind(library, "ReadRegistryString", [](double root, Text path, Text name) {
    return ReadRegistryString(Root(root), path, name);
  });
  Bind(library, "WriteRegistryString", [](double root, Text path, Text name, Text text) {
    return TrueOrNull(WriteRegistryString(Root(root), path, name, text));
  });
}

}  // namespace util
