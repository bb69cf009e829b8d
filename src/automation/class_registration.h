#pragma once

#include <string>
#include <vector>

#include "automation/type_library.h"

namespace automation {

// The keys under HKEY_CLASSES_ROOT through which COM finds a class of this program.
class ClassRegistration {
 public:
  ClassRegistration(const TypeLibrary& library, const CLSID& class_id);

  const std::string& prog_id() const { return prog_id_; }

  // Throws at the first key that cannot be written.
  void Write() const;

  // False when a key remains.
  bool Remove() const;

 private:
  struct Entry {
    std::string key;
    std::string value;
  };

  std::string prog_id_;
  std::vector<Entry> entries_;  // Parents before their children.
};

}  // namespace automation
