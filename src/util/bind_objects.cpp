#include "runtime/binding/class_binder.h"
#include "util/decorator.h"
#include "util/keyed_collection.h"
#include "util/library.h"
#include "util/serialization.h"

namespace util {
namespace {

using runtime::Arguments;
using runtime::Runtime;
using runtime::Value;

void BindKeyedCollection(runtime::Library& library) {
  runtime::BindClass<KeyedCollection, Runtime&>(library, "KeyedCollection")
      .Field("name", &KeyedCollection::name)
      .Property("count", &KeyedCollection::count)
      .Elements("items", &KeyedCollection::Item, &KeyedCollection::SetItem)
      .Elements("item", &KeyedCollection::Item, &KeyedCollection::SetItem)
      .Elements("names", &KeyedCollection::KeyOf, &KeyedCollection::SetKey)
      .Method("Add",
              [](KeyedCollection& self, const Value& value, std::optional<std::string_view> key) {
                return self.Add(value, key.value_or(""));
              })
      .Method("IndexOf", &KeyedCollection::IndexOf)
      .Method("ItemData", &KeyedCollection::ItemData)
      .Method("SetItemData", &KeyedCollection::SetItemData)
      .Method("Delete", &KeyedCollection::Delete)
      .Method("Clear", [](KeyedCollection& self,
                          std::optional<bool> dispose) { self.Clear(dispose.value_or(true)); })
      .Method("GarbageCollect", &KeyedCollection::GarbageCollect);
}

runtime::ObjectPtr Initialized(runtime::ObjectPtr decorator, Arguments arguments) {
  decorator->CallMethod("Init", arguments);
  return decorator;
}

}  // namespace

void BindObjects(runtime::Library& library) {
  runtime::Bind(library, "SerializeObject", &SerializeObject);
  runtime::Bind(library, "DeSerializeObject", &DeSerializeObject);
  runtime::Bind(library, "CreateParameterObject", &CreateParameterObject);
  BindKeyedCollection(library);
  library.AddClass("Decorator", [](Runtime&, Arguments arguments) {
    return Initialized(std::make_shared<Decorator>(), arguments);
  });
  library.AddClass("RecordDecorator", [](Runtime& runtime, Arguments arguments) {
    return Initialized(std::make_shared<RecordDecorator>(runtime), arguments);
  });
}

}  // namespace util
