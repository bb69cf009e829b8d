#include "runtime/binding/bound_object.h"

#include "base/ascii.h"
#include "runtime/error.h"

namespace runtime {

std::vector<std::string> BoundObject::PropertyNames() const {
  std::vector<std::string> names;
  for (const std::string& name : description_->listed_properties) {
    names.push_back(base::ToUpper(name));
  }
  for (std::string& name : Object::PropertyNames()) {
    if (Declared(name) == nullptr) names.push_back(std::move(name));
  }
  return names;
}

bool BoundObject::HasProperty(std::string_view name) const {
  return Declared(name) != nullptr || Object::HasProperty(name);
}

Value BoundObject::GetProperty(std::string_view name) {
  const auto* property = Declared(name);
  return property != nullptr ? property->get(owner_, *this, {}) : Object::GetProperty(name);
}

void BoundObject::SetProperty(std::string_view name, const Value& value) {
  if (Declared(name) != nullptr) {
    Store(name, value, {});
  } else {
    Object::SetProperty(name, value);
  }
}

Value BoundObject::GetElement(std::string_view name, Arguments subscripts) {
  const auto* property = Declared(name);
  if (property != nullptr && property->subscripted) return property->get(owner_, *this, subscripts);
  return Object::GetElement(name, subscripts);
}

void BoundObject::SetElement(std::string_view name, Arguments subscripts, const Value& value) {
  const auto* property = Declared(name);
  if (property != nullptr && property->subscripted) {
    Store(name, value, subscripts);
  } else {
    Object::SetElement(name, subscripts, value);
  }
}

bool BoundObject::HasMethod(std::string_view name) const {
  return description_->methods.contains(name) || Object::HasMethod(name);
}

Value BoundObject::CallMethod(std::string_view name, Arguments arguments) {
  const auto method = description_->methods.find(name);
  if (method == description_->methods.end()) return Object::CallMethod(name, arguments);
  return method->second(owner_, *this, arguments);
}

const ClassDescription::Property* BoundObject::Declared(std::string_view name) const {
  const auto found = description_->properties.find(name);
  return found == description_->properties.end() ? nullptr : &found->second;
}

void BoundObject::Store(std::string_view name, const Value& value, Arguments subscripts) {
  const ClassDescription::Accessor& set = Declared(name)->set;
  if (!set) {
    throw Error(ErrorCode::kReadOnly, "The property " + base::ToUpper(name) + " is read-only.");
  }
  std::vector<Value> arguments = {value};
  arguments.insert(arguments.end(), subscripts.begin(), subscripts.end());
  set(owner_, *this, arguments);
}

}  // namespace runtime
