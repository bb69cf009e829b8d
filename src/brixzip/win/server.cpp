// The entry points through which COM finds, registers and unloads the component.

#include <array>
#include <string>

#include "brixzip/win/archive_object.h"
#include "brixzip/win/com_object.h"
#include "win32/module.h"

#include <olectl.h>

namespace brixzip {
namespace {

constexpr CLSID kArchiveClass = {
    0x6F3C2B91, 0x8D47, 0x4E5A, {0xA1, 0xC6, 0x52, 0x0B, 0x9E, 0x7D, 0x34, 0xF8}};
// Clients create the object by this name, and registration links it to the class id in both
// directions.
constexpr const char* kProgId = "BrixZip.Archive";
constexpr const char* kDescription = "BrixZip ZIP archive";

// Where classes are registered: for everyone, or else, without the right to, for the user alone.
struct ClassesKey {
  HKEY root;
  std::string path;
};
// The order matters: DllRegisterServer stops at the first place that accepts the class, so the
// user's own branch is only the fallback.
std::array<ClassesKey, 2> ClassesKeys() {
  return {{{HKEY_CLASSES_ROOT, ""}, {HKEY_CURRENT_USER, "Software\\Classes\\"}}};
}

std::string ClassKey() { return "CLSID\\" + win32::GuidText(kArchiveClass); }

// Writes the class, its server and the program name, and stops at the first value that fails.
// Values written before that stay in place.
bool Register(const ClassesKey& classes) {
  const auto set = [&](const std::string& key, const char* name, const std::string& text) {
    // The size of a registry string includes its terminating null, hence the 1. Missing keys are
    // created on the way.
    return RegSetKeyValueA(classes.root, (classes.path + key).c_str(), name, REG_SZ, text.c_str(),
                           static_cast<DWORD>(text.size() + 1)) == ERROR_SUCCESS;
  };
  const std::string server = ClassKey() + "\\InprocServer32";
  // "Apartment" makes COM call an object only on the thread of the apartment that it was created
  // in, so the objects do without locks of their own.
  return set(ClassKey(), nullptr, kDescription) && set(ClassKey() + "\\ProgID", nullptr, kProgId) &&
         set(server, nullptr, win32::ModulePath(win32::ThisModule())) &&
         set(server, "ThreadingModel", "Apartment") && set(kProgId, nullptr, kDescription) &&
         set(std::string(kProgId) + "\\CLSID", nullptr, win32::GuidText(kArchiveClass));
}

bool Unregister(const ClassesKey& classes) {
  const auto remove = [&](const std::string& key) {
    const LSTATUS status = RegDeleteTreeA(classes.root, (classes.path + key).c_str());
    // A key that is already absent counts as removed, so unregistering twice succeeds.
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
  };
  return remove(kProgId) && remove(ClassKey());
}

// COM gets this from DllGetClassObject and has it make the archive objects. As a ComObject it
// counts among the library's users while it lives.
class ArchiveFactory final : public ComObject<IClassFactory> {
 public:
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID id, void** object) override try {
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    // The temporary pointer holds one reference and QueryInterface adds the client's. When the
    // interface is refused, dropping the temporary deletes the object.
    return MakeArchiveObject()->QueryInterface(id, object);
  } catch (const std::exception&) {
    return win32::ResultOfCurrentException();
  }

  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
    // Locks share the counter with live objects, so each lock must be matched by one unlock before
    // DllCanUnloadNow can agree.
    library_users += lock != FALSE ? 1 : -1;
    return S_OK;
  }
};

}  // namespace
}  // namespace brixzip

STDAPI DllGetClassObject(REFCLSID class_id, REFIID id, void** object) try {
  if (class_id != brixzip::kArchiveClass) return CLASS_E_CLASSNOTAVAILABLE;
  return brixzip::Make<brixzip::ArchiveFactory>()->QueryInterface(id, object);
} catch (const std::exception&) {
  return win32::ResultOfCurrentException();
}

STDAPI DllCanUnloadNow() { return brixzip::library_users == 0 ? S_OK : S_FALSE; }

STDAPI DllRegisterServer() try {
  for (const auto& classes : brixzip::ClassesKeys()) {
    if (brixzip::Register(classes)) return S_OK;
  }
  return SELFREG_E_CLASS;
} catch (const std::exception&) {
  return win32::ResultOfCurrentException();
}

STDAPI DllUnregisterServer() try {
  HRESULT result = S_OK;
  for (const auto& classes : brixzip::ClassesKeys()) {
    // One failure does not end the loop: both places are tried, and the failure is reported
    // afterwards.
    if (!brixzip::Unregister(classes)) result = SELFREG_E_CLASS;
  }
  return result;
} catch (const std::exception&) {
  return win32::ResultOfCurrentException();
}
