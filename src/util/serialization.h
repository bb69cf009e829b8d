#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/object.h"

namespace util {

// An object's properties as text, member objects included:
//
//   <?XML version="1.0" encoding="UTF-8" ?>
//   <object class="empty">
//     <property name="A" type="NUMERIC">1</property>
//
//   </object>
//
// With a `depth` the text is indented for that depth and has no XML line. A property that cannot be
// read or written, or that leads back to an object being written, gives a row that says so.
std::string SerializeObject(runtime::Object& object, std::optional<int> depth = std::nullopt);

// A new object with a property for each row; nothing in the text is ever run. Texts keep their
// escapes. The rows of a member object become properties of the one result, unless an object
// further out has a property of that name. Throws runtime::Error for a text that is cut short.
runtime::ObjectPtr DeSerializeObject(std::string_view text);

// A new object with a property for each complete pair of name and value.
runtime::ObjectPtr CreateParameterObject(runtime::Arguments names_and_values);

}  // namespace util
