/*
 * Hands out the content of a Value by type. The getters end in As, which returns a reference into
 * the variant or throws with the names of both types, except that dates and datetimes first
 * convert into each other. The alternatives of data_, the enumerators of Type and the names in
 * TypeName must keep one order, since the variant's index serves for all three.
 */
#include "runtime/value.h"

#include <array>

#include "base/rounding.h"
#include "runtime/error.h"

namespace runtime {

Value::Value(ArrayPtr array) : data_(std::monostate()) {
  // An array value made here therefore has an array behind it.
  if (array) data_ = std::move(array);
}

Value::Value(ObjectPtr object) : data_(std::monostate()) {
  if (object) data_ = std::move(object);
}

// The empty pointer goes through the constructor above, which turns it into null.
Value Value::Null() { return ObjectPtr(); }

template <typename T>
const T& Value::As(Type wanted) const {
  if (const T* content = std::get_if<T>(&data_)) return *content;
  throw Error(ErrorCode::kTypeMismatch, "Type mismatch: expected " + std::string(TypeName(wanted)) +
                                            ", found " + std::string(TypeName(type())) + ".");
}

bool Value::logical() const { return As<bool>(Type::kLogical); }

double Value::number() const { return As<double>(Type::kNumber); }

int Value::integer() const { return base::Truncate(number()); }

const std::string& Value::text() const { return As<std::string>(Type::kText); }

Date Value::date() const {
  return is_datetime() ? std::get<DateTime>(data_).date() : As<Date>(Type::kDate);
}

DateTime Value::datetime() const {
  return is_date() ? DateTime(std::get<Date>(data_)) : As<DateTime>(Type::kDateTime);
}

const ArrayPtr& Value::array() const { return As<ArrayPtr>(Type::kArray); }

const ObjectPtr& Value::object() const { return As<ObjectPtr>(Type::kObject); }

std::string_view TypeName(Value::Type type) {
  static constexpr std::array<std::string_view, 8> kNames = {
      "logical", "null", "number", "text", "date", "datetime", "array", "object"};
  return kNames.at(static_cast<std::size_t>(type));
}

bool IsEmpty(const Value& value) {
  switch (value.type()) {
    case Value::Type::kLogical:
      return !value.logical();
    case Value::Type::kNumber:
      return value.number() == 0;
    case Value::Type::kText:
      // An empty text has no such character either, so it counts as empty.
      return value.text().find_first_not_of(" \t\r\n") == std::string::npos;
    case Value::Type::kDate:
    case Value::Type::kDateTime:
      // A datetime is judged by its date alone, whatever its time of day.
      return value.date().empty();
    default:
      return false;
  }
}

}  // namespace runtime
