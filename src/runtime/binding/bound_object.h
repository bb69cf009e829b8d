#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/object.h"

namespace runtime {

class Runtime;

// The members of one bound class. ClassBinder fills it in.
struct ClassDescription {
  using Accessor = std::function<Value(Runtime&, Object& self, Arguments)>;

  // `get` receives the subscripts, `set` the value and then the subscripts.
  struct Property {
    Accessor get;
    Accessor set;  // Empty when the property is read-only.
    bool subscripted = false;
  };

  std::string name;
  std::vector<std::string> listed_properties;
  NameMap<Property> properties;
  NameMap<Accessor> methods;
};

// An object with the members of a ClassDescription, besides any that are added to it.
class BoundObject : public Object {
 public:
  BoundObject(Runtime& runtime, std::shared_ptr<const ClassDescription> description)
      : owner_(runtime), description_(std::move(description)) {}

  std::string ClassName() const override { return description_->name; }
  std::vector<std::string> PropertyNames() const override;
  bool HasProperty(std::string_view name) const override;
  Value GetProperty(std::string_view name) override;
  void SetProperty(std::string_view name, const Value& value) override;
  Value GetElement(std::string_view name, Arguments subscripts) override;
  void SetElement(std::string_view name, Arguments subscripts, const Value& value) override;
  bool HasMethod(std::string_view name) const override;
  Value CallMethod(std::string_view name, Arguments arguments) override;

 private:
  const ClassDescription::Property* Declared(std::string_view name) const;
  void Store(std::string_view name, const Value& value, Arguments subscripts);

  Runtime& owner_;
  std::shared_ptr<const ClassDescription> description_;
};

}  // namespace runtime
