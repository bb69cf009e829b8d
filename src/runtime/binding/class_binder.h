#pragma once

// Puts a plain C++ class into the library under a name:
//
//   BindClass<Counter, Runtime&, int>(library, "Counter")   // The constructor's parameter types.
//       .Method("Add", &Counter::Add)
//       .Method("Twice", [](Counter& self, int n) { ... })
//       .Field("step", &Counter::step)
//       .Property("total", &Counter::total, &Counter::set_total)
//       .Elements("items", &Counter::Item, &Counter::SetItem);
//
// Parameters and results convert as in binding/bind.h. The first parameter of a lambda is the
// object when its type is the class or a base of it; a static function needs none.
// The class must not be final, since the object made for it derives from it. `Unwrap` in
// object.h leads from a Value back to the C++ object.

#include "runtime/binding/bind.h"
#include "runtime/binding/bound_object.h"

namespace runtime {

template <typename T>
class ClassBinder {
 public:
  explicit ClassBinder(std::shared_ptr<ClassDescription> description)
      : description_(std::move(description)) {}

  template <typename F>
  ClassBinder& Method(const std::string& name, F function) {
    description_->methods[name] = Adapt(function);
    return *this;
  }

  // A read-only property; `get` may also be a pointer to a data member.
  template <typename Get>
  ClassBinder& Property(const std::string& name, Get get) {
    return Declare(name, {.get = Adapt(get), .set = nullptr});
  }

  template <typename Get, typename Set>
  ClassBinder& Property(const std::string& name, Get get, Set set) {
    return Declare(name, {.get = Adapt(get), .set = Adapt(set)});
  }

  template <typename Member, typename Class>
  ClassBinder& Field(const std::string& name, Member Class::* member) {
    return Property(name, member, [member](T& self, const Member& value) { self.*member = value; });
  }

  // A property reached through subscripts: `get(subscripts...)` and `set(value, subscripts...)`.
  template <typename Get, typename Set>
  ClassBinder& Elements(const std::string& name, Get get, Set set) {
    return Declare(name, {.get = Adapt(get), .set = Adapt(set), .subscripted = true});
  }

 private:
  template <typename F>
  static ClassDescription::Accessor Adapt(F function) {
    return AdaptWith(function, decltype(binding::ParametersOf(function))());
  }

  template <typename F, typename Self, typename... P>
    requires std::is_base_of_v<std::remove_cvref_t<Self>, T>
  static ClassDescription::Accessor AdaptWith(F function, binding::ParameterList<Self, P...>) {
    return [function](Runtime& runtime, Object& object, Arguments arguments) {
      const auto call = [&](P... parameters) -> decltype(auto) {
        return std::invoke(function, dynamic_cast<T&>(object), std::forward<P>(parameters)...);
      };
      return Invoke(call, RuntimeContext{runtime}, arguments);
    };
  }

  template <typename F, typename List>
  static ClassDescription::Accessor AdaptWith(F function, List) {
    return [function](Runtime& runtime, Object&, Arguments arguments) {
      return Invoke(function, RuntimeContext{runtime}, arguments);
    };
  }

  ClassBinder& Declare(const std::string& name, ClassDescription::Property property) {
    const bool listed = !property.subscripted && !description_->properties.contains(name);
    if (listed) description_->listed_properties.push_back(name);
    description_->properties[name] = std::move(property);
    return *this;
  }

  std::shared_ptr<ClassDescription> description_;
};

template <typename T, typename... ConstructorParameters>
ClassBinder<T> BindClass(Library& library, const std::string& name) {
  struct Instance final : BoundObject, T {
    Instance(Runtime& owner, std::shared_ptr<const ClassDescription> members,
             ConstructorParameters... parameters)
        : BoundObject(owner, std::move(members)),
          T(std::forward<ConstructorParameters>(parameters)...) {}
  };

  const auto description = std::make_shared<ClassDescription>();
  description->name = name;
  library.AddClass(name, [description](Runtime& runtime, Arguments arguments) {
    const auto create = [&](ConstructorParameters... parameters) -> ObjectPtr {
      return std::make_shared<Instance>(runtime, description,
                                        std::forward<ConstructorParameters>(parameters)...);
    };
    return Invoke(create, RuntimeContext{runtime}, arguments);
  });
  return ClassBinder<T>(description);
}

}  // namespace runtime
