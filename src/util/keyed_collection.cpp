#include "util/keyed_collection.h"

#include <algorithm>
#include <utility>

#include "base/ascii.h"
#include "runtime/comparison.h"
#include "runtime/object.h"

namespace util {
namespace {

using runtime::Value;

std::string SearchKey(std::string_view key) { return base::ToUpper(base::Trim(key)); }

std::size_t Slot(int index) { return static_cast<std::size_t>(index - 1); }

template <typename Test>
int FirstIndex(const std::vector<std::string>& keys, Test test) {
  const auto found = std::find_if(keys.begin(), keys.end(), test);
  return found == keys.end() ? 0 : static_cast<int>(found - keys.begin()) + 1;
}

}  // namespace

int KeyedCollection::Add(const Value& value, std::string_view key) {
  std::string search_key = SearchKey(key);
  if (const int index = search_key.empty() ? 0 : ExactIndexOf(search_key); index != 0) {
    dataItems[Slot(index)] = value;
    return index;
  }
  dataItems.push_back(value);
  hashNames.emplace_back(key);
  srchHashNames.push_back(std::move(search_key));
  return count();
}

int KeyedCollection::IndexOf(std::string_view key) const {
  const std::string search_key = SearchKey(key);
  if (const int index = ExactIndexOf(search_key); index != 0) return index;
  return FirstIndex(srchHashNames, [&](const std::string& stored) {
    return runtime::TextEquals(stored, search_key, runtime_.settings());
  });
}

Value KeyedCollection::ItemData(int index) const {
  return Has(index) ? dataItems[Slot(index)] : Value::Null();
}

Value KeyedCollection::SetItemData(const Value& value, int index) {
  Guarded("SetItemData", [&] {
    if (!Has(index)) {
      throw runtime::Error(runtime::ErrorCode::kSubscriptOutOfRange, "There is no such item.");
    }
    dataItems[Slot(index)] = value;
  });
  return Has(index) ? value : Value::Null();
}

Value KeyedCollection::Item(const Value& which) const { return ItemData(Locate(which)); }

Value KeyedCollection::SetItem(const Value& value, const Value& which) {
  const int index = Locate(which);
  return Has(index) ? SetItemData(value, index) : Value::Null();
}

Value KeyedCollection::KeyOf(int index) const {
  return Has(index) ? hashNames[Slot(index)] : Value::Null();
}

void KeyedCollection::SetKey(const Value& key, int index) {
  if (!Has(index) || !key.is_text()) return;
  hashNames[Slot(index)] = key.text();
  srchHashNames[Slot(index)] = SearchKey(key.text());
}

bool KeyedCollection::Delete(const Value& which) {
  const int index = Locate(which);
  if (!Has(index)) return false;
  dataItems.erase(dataItems.begin() + (index - 1));
  hashNames.erase(hashNames.begin() + (index - 1));
  srchHashNames.erase(srchHashNames.begin() + (index - 1));
  return true;
}

void KeyedCollection::Clear(bool dispose) {
  // By number, and emptying each slot first: an item may lead back to this collection.
  for (int index = 1; dispose && index <= count(); ++index) {
    const Value item = std::exchange(dataItems[Slot(index)], Value::Null());
    if (!item.is_object() || !item.object()->HasMethod("GarbageCollect")) continue;
    Guarded("Clear", [&] { item.object()->CallMethod("GarbageCollect", {}); });
  }
  dataItems.clear();
  hashNames.clear();
  srchHashNames.clear();
}

int KeyedCollection::ExactIndexOf(const std::string& search_key) const {
  return FirstIndex(srchHashNames, [&](const std::string& stored) { return stored == search_key; });
}

int KeyedCollection::Locate(const Value& which) const {
  if (which.is_text()) return IndexOf(which.text());
  return which.is_number() ? which.integer() : 0;
}

void KeyedCollection::Guarded(std::string_view method, const std::function<void()>& action,
                              std::source_location place) {
  runtime::Screen& screen = runtime_.screen();
  do {
    try {
      return action();
    } catch (const std::exception& failure) {
      const std::string report = "Error! " + name + " " + std::string(method) + " (" +
                                 std::to_string(place.line()) + ") " + failure.what();
      if (!runtime_.InDebugMode()) return screen.ShowWaitWindow("KeyedCollection " + report);
      screen.WriteDebugOutput(report);
    }
  } while (screen.StopInDebugger());  // Without a debugger, nobody could have mended the cause.
}

}  // namespace util
