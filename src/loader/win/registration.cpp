#include "loader/win/registration.h"

#include <array>
#include <stdexcept>

#include "base/ascii.h"
#include "base/environment.h"
#include "base/file_system.h"
#include "base/path.h"
#include "win32/error.h"
#include "win32/handles.h"

namespace loader {
namespace {

// Ends the test of a registration with its result text.
class Unregistered : public std::runtime_error {
 public:
  explicit Unregistered(const std::string& cause, DWORD last_error = GetLastError())
      : runtime_error("FAILED:" + cause + " (LastError=" + std::to_string(last_error) + ')') {}
};

// Opens the first of `paths` that is there.
win32::UniqueKey OpenClassKey(std::initializer_list<std::string> paths, const std::string& label) {
  LSTATUS status = ERROR_SUCCESS;
  for (const std::string& path : paths) {
    win32::UniqueKey key;
    status = RegOpenKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, key.put());
    if (status == ERROR_SUCCESS) return key;
  }
  throw Unregistered(std::to_string(status) + ": Open " + label + " Key");
}

std::string DefaultValue(const win32::UniqueKey& key, const std::string& failure) {
  const std::optional<std::string> value = GetRegVal(key.get(), "");
  if (!value) throw Unregistered(' ' + failure);
  return *value;
}

void RequireServerFile(const std::string& server) {
  const std::string expanded = XlatEnvVars(server);
  const std::string system_folder =
      base::JoinPath(base::EnvironmentValue("SystemRoot"), "System32");
  if (!base::FileExists(expanded) &&
      !base::FileExists(base::JoinPath(system_folder, base::FileNameOf(server)))) {
    throw Unregistered(" InprocServer32 file not found: " + server + " (" + expanded + ')');
  }
}

// A server's own libraries lie beside it, which need not be where the launcher is.
win32::UniqueModule LoadServer(const std::string& file) {
  if (!base::FileExists(file)) return win32::UniqueModule(LoadLibraryA(file.c_str()));
  return win32::UniqueModule(
      LoadLibraryExA(base::FullPath(file).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
}

}  // namespace

bool isactivexreg(const std::string& program_id) {
  return DiagnoseRegistration(program_id).starts_with("YES");
}

std::string DiagnoseRegistration(const std::string& program_id) {
  try {
    DefaultValue(OpenClassKey({program_id}, "ClassName"), "Read ClassName Default Value = .NULL.");
    const std::string class_id =
        DefaultValue(OpenClassKey({program_id + "\\CLSID"}, "ClassName\\CLSID"),
                     "Read ClassName\\CLSID Default Value = .NULL.");
    const std::string class_key = "CLSID\\" + class_id;
    OpenClassKey({class_key}, "CLSID\\GUID");
    const std::string server =
        DefaultValue(OpenClassKey({class_key + "\\InprocServer32", class_key + "\\InprocHandler32"},
                                  "CLSID\\GUID\\InprocServer32/InprocHandler32"),
                     "InprocServer32 is Null");
    RequireServerFile(server);
    return "YES: Svr=" + server + " GUID=" + class_id;
  } catch (const Unregistered& failure) {
    return failure.what();
  }
}

std::string regsvr(const std::string& server_file, bool do_register) {
  const auto failure = [](DWORD code, const std::string& what, DWORD explained,
                          bool numbered = true) {
    return "ERROR:" + (numbered ? std::to_string(code) + ':' : "") + ' ' + what + '\r' +
           win32::ErrorText(explained);
  };
  const win32::UniqueModule server = LoadServer(server_file);
  DWORD code = GetLastError();
  if (!server) return failure(code, "Could not Load Library " + server_file, code);

  const std::string name = do_register ? "DllRegisterServer" : "DllUnregisterServer";
  auto* const entry_point = win32::FindExport<HRESULT WINAPI()>(server.get(), name.c_str());
  code = GetLastError();
  if (entry_point == nullptr) {
    return failure(code, "Library \"" + server_file + "\" has no entry point for " + name, code,
                   !do_register);
  }
  const HRESULT result = entry_point();
  code = GetLastError();
  if (result == S_OK) return "SUCCESS";
  return failure(code, name + " returned " + std::to_string(result), static_cast<DWORD>(result));
}

std::optional<std::string> GetRegVal(HKEY key, const std::string& name) {
  std::array<char, 255> value{};
  DWORD size = value.size();
  if (key == nullptr ||
      RegQueryValueExA(key, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(value.data()),
                       &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return std::string(base::TrimRight({value.data(), size}, {"\0", 1}));
}

std::string XlatEnvVars(const std::string& path) {
  std::array<char, 1000> expanded{};
  const DWORD size = ExpandEnvironmentStringsA(path.c_str(), expanded.data(), expanded.size());
  if (size == 0 || size > expanded.size()) return path;
  return std::string(base::Trim(expanded.data()));
}

}  // namespace loader
