#include "runtime/object.h"

#include "base/ascii.h"
#include "runtime/array.h"
#include "runtime/error.h"

namespace runtime {
namespace {

template <typename Member>
Member& FindMember(NameMap<Member>& members, std::string_view kind, std::string_view name) {
  const auto found = members.find(name);
  if (found != members.end()) return found->second;
  throw Error(ErrorCode::kMemberNotFound,
              "The object has no " + std::string(kind) + " " + base::ToUpper(name) + ".");
}

}  // namespace

std::vector<std::string> Object::PropertyNames() const { return property_order_; }

bool Object::HasProperty(std::string_view name) const { return properties_.contains(name); }

Value Object::GetProperty(std::string_view name) {
  return FindMember(properties_, "property", name);
}

void Object::SetProperty(std::string_view name, const Value& value) {
  FindMember(properties_, "property", name) = value;
}

Value Object::GetElement(std::string_view name, Arguments subscripts) {
  return GetProperty(name).array()->at(subscripts);
}

void Object::SetElement(std::string_view name, Arguments subscripts, const Value& value) {
  GetProperty(name).array()->at(subscripts) = value;
}

bool Object::HasMethod(std::string_view name) const { return methods_.contains(name); }

Value Object::CallMethod(std::string_view name, Arguments arguments) {
  const Procedure method = FindMember(methods_, "method", name);  // It may replace itself.
  return method(arguments);
}

void Object::AddProperty(std::string_view name, Value value) {
  RequireValidName(name);
  const auto [property, is_new] =
      properties_.insert_or_assign(base::ToUpper(name), std::move(value));
  if (is_new) property_order_.push_back(property->first);
}

void Object::AddMethod(std::string_view name, Procedure method) {
  RequireValidName(name);
  methods_[std::string(name)] = std::move(method);
}

}  // namespace runtime
