/*
 * Builds the whole set of registry keys for one class in the constructor, from what the type
 * library says, and keeps it as a list. Write and Remove both walk that list, so that what one
 * creates the other deletes.
 */
#include "automation/class_registration.h"

#include <stdexcept>

#include "base/ascii.h"
#include "win32/module.h"
#include "win32/registry_access.h"

namespace automation {
namespace {

// COM runs this as a command line, where a blank would end the program's name.
std::string ServerCommand() {
  const std::string path = win32::ModulePath();
  return base::Contains(path, " ") ? '"' + path + '"' : path;
}

}  // namespace

ClassRegistration::ClassRegistration(const TypeLibrary& library, const CLSID& class_id) {
  const auto [name, description] = library.DocumentationOf(class_id);
  const std::string id = win32::GuidText(class_id);
  const std::string class_key = "CLSID\\" + id;
  // A library "Lib" with a class "Thing" gives "Lib.Thing".
  prog_id_ = library.TypeLibraryName() + "." + name;
  // The order matters: Write goes forwards and Remove backwards.
  entries_ = {
      {class_key, description},
      {class_key + "\\LocalServer32", ServerCommand()},
      {prog_id_, description},
      {prog_id_ + "\\Clsid", id},
      {class_key + "\\ProgID", prog_id_},
      {class_key + "\\Version", library.Version()},
      {class_key + "\\TypeLib", win32::GuidText(library.Id())},
  };
}

void ClassRegistration::Write() const {
  win32::TRegistry registry;
  registry.SelectRootKey(HKEY_CLASSES_ROOT);
  for (const Entry& entry : entries_) {
    if (!registry.OpenKey("\\" + entry.key, /*may_create=*/true, KEY_READ | KEY_WRITE)) {
      throw std::runtime_error("Error creating system registry entry");
    }
    registry.WriteString("", entry.value);
  }
}

bool ClassRegistration::Remove() const {
  bool all_gone = true;
  // RegDeleteKey refuses a key that still has subkeys, so children have to go before their
  // parents.
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    const LSTATUS status = RegDeleteKeyA(HKEY_CLASSES_ROOT, entry->key.c_str());
    // A key that was not there counts as gone, so removing twice succeeds. After a failure the
    // loop still tries the rest.
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) all_gone = false;
  }
  return all_gone;
}

}  // namespace automation
