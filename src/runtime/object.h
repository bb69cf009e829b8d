#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/names.h"
#include "runtime/value.h"

namespace runtime {

// Anything that can be called by name.
using Procedure = std::function<Value(Arguments)>;

// An object whose properties and methods are reached by name, case-blind. A name that it lacks
// throws ErrorCode::kMemberNotFound.
//
// This class itself is the empty object, which has only the members added to it. A C++ class
// becomes an object through binding/class_binder.h.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  virtual std::string ClassName() const { return "Empty"; }

  // In upper case, in the order in which the properties were declared or added.
  virtual std::vector<std::string> PropertyNames() const;
  virtual bool HasProperty(std::string_view name) const;
  virtual Value GetProperty(std::string_view name);
  virtual void SetProperty(std::string_view name, const Value& value);

  // An element of an array property: `object.name(subscripts)`.
  virtual Value GetElement(std::string_view name, Arguments subscripts);
  virtual void SetElement(std::string_view name, Arguments subscripts, const Value& value);

  virtual bool HasMethod(std::string_view name) const;
  virtual Value CallMethod(std::string_view name, Arguments arguments);

  // Both replace a member added under that name before. A text that is no valid name throws
  // ErrorCode::kInvalidArgument.
  void AddProperty(std::string_view name, Value value);
  void AddMethod(std::string_view name, Procedure method);

 protected:
  // A property that was added to this very object, whatever a derived class overrides.
  const Value& OwnProperty(const std::string& name) const { return properties_.at(name); }

 private:
  std::vector<std::string> property_order_;
  NameMap<Value> properties_;
  NameMap<Procedure> methods_;
};

// The C++ object behind `value` when it is one of the bound class T or a class derived from it.
template <typename T>
T* Unwrap(const Value& value) {
  return value.is_object() ? dynamic_cast<T*>(value.object().get()) : nullptr;
}

}  // namespace runtime
