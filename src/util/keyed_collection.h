#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/runtime.h"

namespace util {

// A list of values, numbered from 1, each with an optional key. Keys are compared without their
// case and the blanks around them. Where a method takes `which`, that is a number or a key.
//
// A failure inside a method is reported in a wait window, and the method goes on. In debug mode it
// stops in the debugger instead, and is then tried again.
class KeyedCollection {
 public:
  explicit KeyedCollection(runtime::Runtime& runtime) : runtime_(runtime) {}

  std::string name = "KeyedCollection";  // Names the object in error reports.

  int count() const { return static_cast<int>(dataItems.size()); }

  // Replaces the value of the item with exactly this key, or appends one. Returns its number.
  int Add(const runtime::Value& value, std::string_view key = "");
  // The item with exactly this key, else the first that equals it under the comparison rule in
  // force, else 0.
  int IndexOf(std::string_view key) const;

  // These answer null for an item that is not there; the setters otherwise return the value.
  runtime::Value ItemData(int index) const;
  runtime::Value SetItemData(const runtime::Value& value, int index);
  runtime::Value Item(const runtime::Value& which) const;
  runtime::Value SetItem(const runtime::Value& value, const runtime::Value& which);

  runtime::Value KeyOf(int index) const;  // As it was passed.
  void SetKey(const runtime::Value& key, int index);

  bool Delete(const runtime::Value& which);
  // With `dispose`, every value that has a method `GarbageCollect` has it called first.
  void Clear(bool dispose = true);
  void GarbageCollect() { Clear(true); }

 private:
  bool Has(int index) const { return index >= 1 && index <= count(); }
  int ExactIndexOf(const std::string& search_key) const;
  int Locate(const runtime::Value& which) const;
  void Guarded(std::string_view method, const std::function<void()>& action,
               std::source_location place = std::source_location::current());

  runtime::Runtime& runtime_;
  // In step with each other.
  std::vector<runtime::Value> dataItems;
  std::vector<std::string> hashNames;
  std::vector<std::string> srchHashNames;
};

}  // namespace util
