#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/array.h"
#include "runtime/error.h"
#include "runtime/object.h"
#include "runtime/value.h"

namespace runtime {

// How a C++ type is read from a Value: `Fits` tells whether it can be, and `From` does it or
// throws ErrorCode::kTypeMismatch. This general form serves Object and the bound classes.
template <typename T>
struct ValueTraits {
  static bool Fits(const Value& value) { return Unwrap<T>(value) != nullptr; }
  static T& From(const Value& value) {
    if (T* object = dynamic_cast<T*>(value.object().get())) return *object;
    throw Error(ErrorCode::kTypeMismatch, "Type mismatch: the object is of another class.");
  }
};

template <auto kFits, auto kFrom>
struct AccessorTraits {
  static bool Fits(const Value& value) { return (value.*kFits)(); }
  static decltype(auto) From(const Value& value) { return (value.*kFrom)(); }
};

template <>
struct ValueTraits<bool> : AccessorTraits<&Value::is_logical, &Value::logical> {};
template <>
struct ValueTraits<double> : AccessorTraits<&Value::is_number, &Value::number> {};
template <>
struct ValueTraits<std::string> : AccessorTraits<&Value::is_text, &Value::text> {};
template <>
struct ValueTraits<std::string_view> : ValueTraits<std::string> {};
template <>
struct ValueTraits<ArrayPtr> : AccessorTraits<&Value::is_array, &Value::array> {};
template <>
struct ValueTraits<ObjectPtr> : AccessorTraits<&Value::is_object, &Value::object> {};

template <>
struct ValueTraits<Date> {
  static bool Fits(const Value& value) { return value.is_date() || value.is_datetime(); }
  static Date From(const Value& value) { return value.date(); }
};

template <>
struct ValueTraits<DateTime> : ValueTraits<Date> {
  static DateTime From(const Value& value) { return value.datetime(); }
};

template <>
struct ValueTraits<Array> : ValueTraits<ArrayPtr> {
  static Array& From(const Value& value) { return *value.array(); }
};

template <>
struct ValueTraits<Value> {
  static bool Fits(const Value&) { return true; }
  // The argument outlives the call that it is converted for.
  // NOLINTNEXTLINE(bugprone-return-const-ref-from-parameter)
  static const Value& From(const Value& value) { return value; }
};

// Whole numbers are cut toward zero; one that the type cannot hold is an error.
template <std::integral T>
struct ValueTraits<T> : ValueTraits<double> {
  static T From(const Value& value) {
    const double whole = std::trunc(value.number());
    if (whole >= static_cast<double>(std::numeric_limits<T>::min()) &&
        whole < std::ldexp(1.0, std::numeric_limits<T>::digits)) {
      return static_cast<T>(whole);
    }
    throw Error(ErrorCode::kInvalidArgument, "The number is out of range.");
  }
};

template <typename T>
struct ValueTraits<std::optional<T>> {
  static bool Fits(const Value&) { return true; }
  static std::optional<T> From(const Value& value) {
    if (!ValueTraits<T>::Fits(value)) return std::nullopt;
    return T(ValueTraits<T>::From(value));
  }
};

// The way back: an empty optional is null, and a vector is a one-dimensional array.
inline Value ToValue(Value value) { return value; }

template <typename T>
Value ToValue(const std::optional<T>& value) {
  return value ? ToValue(*value) : Value::Null();
}

template <typename T>
Value ToValue(const std::vector<T>& values) {
  return std::make_shared<Array>(std::vector<Value>(values.begin(), values.end()));
}

}  // namespace runtime
