#include "util/serialization.h"

#include <algorithm>
#include <vector>

#include "base/ascii.h"
#include "runtime/conversion.h"
#include "runtime/error.h"
#include "runtime/statements/operators.h"

namespace util {
namespace {

using runtime::Value;

constexpr int kMaxDepth = 64;

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const std::string_view character(&c, 1);
    escaped += base::Contains("%\"'[]<>\r\n", character) ? "%" + base::ToHex(character)
                                                         : std::string(character);
  }
  return escaped;
}

std::string DayText(runtime::Date date) {
  return std::to_string(date.year()) + "/" + std::to_string(date.month()) + "/" +
         std::to_string(date.day());
}

std::string DateLiteral(runtime::Date date) {
  return date.empty() ? "{}" : "{^ " + DayText(date) + "}";
}

std::string DateTimeLiteral(runtime::DateTime time) {
  if (time.empty()) return "{/:}";
  return "{^" + DayText(time.date()) + " " + std::to_string(time.hour()) + ":" +
         std::to_string(time.minute()) + ":" + std::to_string(time.second()) + "}";
}

// What follows the name in the row of a value that is no object.
std::string TypeAndContent(const Value& value) {
  const auto typed = [](const std::string& type, const std::string& content) {
    return " type=\"" + type + "\">" + content;
  };
  if (value.is_datetime()) return typed("DATETIME", DateTimeLiteral(value.datetime()));
  if (value.is_date()) return typed("DATE", DateLiteral(value.date()));
  if (value.is_logical()) return typed("LOGICAL", runtime::ToText(value));
  if (value.is_number()) return typed("NUMERIC", runtime::ToText(value));
  if (value.is_text()) return typed("CHARACTER", Escaped(value.text()));
  return ">Error Serializing";
}

class Writer {
 public:
  std::string Finish() { return std::move(text_); }

  void Write(runtime::Object& object, const std::string& indent) {
    open_.push_back(&object);
    text_ += indent + "<object class=\"empty\">\r\n";
    for (const std::string& name : object.PropertyNames())
      WriteRow(name, Read(object, name), indent);
    text_ += "\r\n" + indent + "</object>";
    open_.pop_back();
  }

 private:
  Value Read(runtime::Object& object, const std::string& name) const {
    static const std::string kFailure = "Error Serializing: ";
    if (base::EqualsIgnoreCase(name, "PARENT")) return "Parent Object";
    try {
      Value value = object.GetProperty(name);
      if (!value.is_object()) return value;
      if (std::find(open_.begin(), open_.end(), value.object().get()) != open_.end()) {
        return kFailure + "The object contains itself.";
      }
      return open_.size() < kMaxDepth ? value : kFailure + "Objects are nested too deeply.";
    } catch (const std::exception& failure) {
      const std::string message = failure.what();
      return kFailure + (message.empty() ? "Error Catching Exception" : message);
    }
  }

  void WriteRow(const std::string& name, const Value& value, const std::string& indent) {
    text_ += indent + "  <property name=\"" + name + "\"";
    if (value.is_object()) {
      text_ += " type=\"OBJECT\">\r\n\r\n" + indent;
      Write(*value.object(), indent + "    ");
      text_ += "\r\n  " + indent;
    } else {
      text_ += TypeAndContent(value);
    }
    text_ += "</property>\r\n";
    runtime::RequireTextLength(static_cast<double>(text_.size()));
  }

  std::string text_;
  std::vector<const runtime::Object*> open_;
};

}  // namespace

std::string SerializeObject(runtime::Object& object, std::optional<int> depth) {
  const auto levels = static_cast<std::size_t>(std::clamp(depth.value_or(0), 0, kMaxDepth));
  Writer writer;
  writer.Write(object, std::string(4 * levels, ' '));
  return (depth ? "" : "<?XML version=\"1.0\" encoding=\"UTF-8\" ?>\r\n") + writer.Finish();
}

runtime::ObjectPtr CreateParameterObject(runtime::Arguments names_and_values) {
  auto object = std::make_shared<runtime::Object>();
  for (std::size_t i = 0; i + 1 < names_and_values.size(); i += 2) {
    object->AddProperty(names_and_values[i].text(), names_and_values[i + 1]);
  }
  return object;
}

}  // namespace util
