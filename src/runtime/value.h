#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/date.h"

namespace runtime {

class Array;
class Object;
using ArrayPtr = std::shared_ptr<Array>;
using ObjectPtr = std::shared_ptr<Object>;

// What a variable, field, element or property holds. Copies share an array or object.
// A default value is the logical false, which is also how a missing argument arrives.
class Value {
 public:
  enum class Type { kLogical, kNull, kNumber, kText, kDate, kDateTime, kArray, kObject };

  Value() = default;
  template <std::same_as<bool> Bool>  // A template, so that no pointer turns into a logical.
  Value(Bool logical) : data_(logical) {}
  template <typename Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool> &&
             !std::same_as<Number, char>)
  Value(Number number) : data_(static_cast<double>(number)) {}
  Value(std::string text) : data_(std::move(text)) {}
  Value(std::string_view text) : data_(std::string(text)) {}
  Value(const char* text) : data_(std::string(text)) {}
  Value(Date date) : data_(date) {}
  Value(DateTime datetime) : data_(datetime) {}
  Value(ArrayPtr array);    // An empty pointer gives null.
  Value(ObjectPtr object);  // Likewise.
  static Value Null();

  Type type() const { return static_cast<Type>(data_.index()); }
  bool is_logical() const { return type() == Type::kLogical; }
  bool is_null() const { return type() == Type::kNull; }
  bool is_number() const { return type() == Type::kNumber; }
  bool is_text() const { return type() == Type::kText; }
  bool is_date() const { return type() == Type::kDate; }
  bool is_datetime() const { return type() == Type::kDateTime; }
  bool is_array() const { return type() == Type::kArray; }
  bool is_object() const { return type() == Type::kObject; }
  bool is_true() const { return is_logical() && logical(); }

  // Each throws ErrorCode::kTypeMismatch for a value of another type.
  bool logical() const;
  double number() const;
  int integer() const;  // The number cut toward zero and held within the range of int.
  const std::string& text() const;
  Date date() const;          // Also the date of a datetime.
  DateTime datetime() const;  // Also the midnight of a date.
  const ArrayPtr& array() const;
  const ObjectPtr& object() const;

  // Same type and same content; arrays and objects by identity. See also comparison.h.
  friend bool operator==(const Value&, const Value&) = default;

 private:
  template <typename T>
  const T& As(Type wanted) const;

  std::variant<bool, std::monostate, double, std::string, Date, DateTime, ArrayPtr, ObjectPtr>
      data_;
};

// The arguments of a call. What the callee stores in one is handed back to the caller's variable.
using Arguments = std::span<Value>;

// "text", "number" and so on, for messages.
std::string_view TypeName(Value::Type type);

// False, zero, a text of white space only, or an empty date or datetime. Null is not empty.
bool IsEmpty(const Value& value);

}  // namespace runtime
