#pragma once

// Calls a typed C++ function with dynamic arguments. binding/bind.h lists the conversions.

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "runtime/binding/value_traits.h"

namespace runtime {

// Hands out the arguments of one call in order.
class ArgumentReader {
 public:
  explicit ArgumentReader(Arguments arguments) : rest_(arguments) {}

  bool done() const { return rest_.empty(); }
  Value& Next();  // False once the arguments have run out.
  Arguments Rest() { return std::exchange(rest_, {}); }
  void RequireDone() const;

 private:
  Arguments rest_;
  Value missing_;
};

namespace binding {

// A parameter by reference to one of these gives its value back to the caller's variable. One by
// reference to const is an ordinary argument.
template <typename T>
concept StoredBack =
    !std::is_const_v<T> && (std::is_arithmetic_v<T> || std::same_as<T, std::string> ||
                            std::same_as<T, Date> || std::same_as<T, DateTime>);

// Holds the argument for a parameter of type P during a call.
template <typename P>
class Parameter {
  using Traits = ValueTraits<std::remove_cvref_t<P>>;

 public:
  explicit Parameter(ArgumentReader& reader) : value_(Traits::From(reader.Next())) {}
  P Pass() { return value_; }

 private:
  decltype(Traits::From(std::declval<Value&>())) value_;
};

template <StoredBack T>
class Parameter<T&> {
 public:
  explicit Parameter(ArgumentReader& reader)
      : argument_(reader.Next()), value_(ValueTraits<T>::From(argument_)) {}
  T& Pass() { return value_; }
  void StoreBack() { argument_ = std::move(value_); }

 private:
  Value& argument_;
  T value_;
};

template <>
class Parameter<Value&> {
 public:
  explicit Parameter(ArgumentReader& reader) : argument_(reader.Next()) {}
  Value& Pass() { return argument_; }

 private:
  Value& argument_;
};

template <>
class Parameter<Array&> {
 public:
  explicit Parameter(ArgumentReader& reader) {
    Value& argument = reader.Next();
    if (!argument.is_array()) argument = std::make_shared<Array>();
    array_ = argument.array();
  }
  Array& Pass() { return *array_; }

 private:
  ArrayPtr array_;
};

template <typename T>
class Parameter<std::optional<T>> {
 public:
  explicit Parameter(ArgumentReader& reader) {
    if (!reader.done()) value_ = ValueTraits<std::optional<T>>::From(reader.Next());
  }
  std::optional<T> Pass() { return std::move(value_); }

 private:
  std::optional<T> value_;
};

template <typename T>
class Parameter<std::vector<T>> {
 public:
  explicit Parameter(ArgumentReader& reader) {
    for (const Value& value : reader.Rest()) values_.emplace_back(ValueTraits<T>::From(value));
  }
  const std::vector<T>& Pass() { return values_; }

 private:
  std::vector<T> values_;
};

template <>
class Parameter<Arguments> {
 public:
  explicit Parameter(ArgumentReader& reader) : rest_(reader.Rest()) {}
  Arguments Pass() { return rest_; }

 private:
  Arguments rest_;
};

template <typename T>
class Parameter<const std::optional<T>&> : public Parameter<std::optional<T>> {
  using Parameter<std::optional<T>>::Parameter;
};

template <typename T>
class Parameter<const std::vector<T>&> : public Parameter<std::vector<T>> {
  using Parameter<std::vector<T>>::Parameter;
};

template <typename T>
class Parameter<std::span<const T>> : public Parameter<std::vector<T>> {
  using Parameter<std::vector<T>>::Parameter;
};

// A parameter that the caller's context fills, taking no argument.
template <typename P>
struct Supplied {
  P value;
  P Pass() { return value; }
};

template <typename P, typename Context>
auto Prepare(Context& context, ArgumentReader& reader) {
  if constexpr (requires { context.Supply(std::type_identity<P>()); }) {
    return Supplied<P>{context.Supply(std::type_identity<P>())};
  } else {
    return Parameter<P>(reader);
  }
}

// The parameter list of a function, a lambda or a member function (whose object comes first).
template <typename... P>
struct ParameterList {};
template <typename R, typename... P>
ParameterList<P...> ParametersOf(const std::function<R(P...)>&);
template <typename R, typename C, typename... P>
ParameterList<C&, P...> ParametersOf(R (C::*)(P...));
template <typename R, typename C, typename... P>
ParameterList<C&, P...> ParametersOf(R (C::*)(P...) const);
template <typename R, typename C>
  requires(!std::is_function_v<R>)
ParameterList<C&> ParametersOf(R C::*);
template <typename F>
  requires(!std::is_member_pointer_v<F>)
auto ParametersOf(const F& function) -> decltype(ParametersOf(std::function(function)));

template <typename F, typename Context, typename... P>
Value InvokeWith(const F& function, Context& context, Arguments arguments, ParameterList<P...>) {
  ArgumentReader reader(arguments);
  // Braces, because they read the arguments from left to right.
  std::tuple<decltype(Prepare<P>(context, reader))...> held{Prepare<P>(context, reader)...};
  reader.RequireDone();

  const auto call = [&](auto&... parameter) -> Value {
    if constexpr (std::is_void_v<std::invoke_result_t<F, P...>>) {
      std::invoke(function, parameter.Pass()...);
      return true;
    } else {
      return ToValue(std::invoke(function, parameter.Pass()...));
    }
  };
  Value result = std::apply(call, held);

  [[maybe_unused]] const auto store_back = [](auto& parameter) {
    if constexpr (requires { parameter.StoreBack(); }) parameter.StoreBack();
  };
  std::apply([&](auto&... parameter) { (store_back(parameter), ...); }, held);
  return result;
}

}  // namespace binding

// `context.Supply(std::type_identity<P>())` fills each parameter type P for which it exists.
template <typename F, typename Context>
Value Invoke(const F& function, Context context, Arguments arguments) {
  return binding::InvokeWith(function, context, arguments,
                             decltype(binding::ParametersOf(function))());
}

}  // namespace runtime
