/*
 * Builds the map of functions that need nothing but the settings and their arguments. Each is
 * written as an ordinary typed C++ function, and Add or AddSeeingNull wraps it in the one
 * signature that the map holds, leaving the arguments to Invoke. The groups fill a single map on
 * the first call of PureFunctions, and later calls share it.
 */
#include <algorithm>
#include <cmath>

#include "base/ascii.h"
#include "runtime/binding/invoke.h"
#include "runtime/conversion.h"
#include "runtime/statements/functions.h"
#include "runtime/statements/operators.h"

namespace runtime {
namespace {

using Text = std::string_view;
using Functions = NameMap<PureFunction>;

// Lets a function take the settings as a parameter without the caller passing them: DTOC has two
// parameters here but is called with a date alone.
struct SettingsContext {
  const Settings& settings;
  const Settings& Supply(std::type_identity<const Settings&>) const { return settings; }
};

// For functions that must tell null from other values themselves, such as ISNULL and NVL.
template <typename F>
void AddSeeingNull(Functions& functions, const char* name, F function) {
  functions[name] = [function](const Settings& settings, Arguments arguments) {
    return Invoke(function, SettingsContext{settings}, arguments);
  };
}

// A null argument makes the result null.
template <typename F>
void Add(Functions& functions, const char* name, F function) {
  functions[name] = [function](const Settings& settings, Arguments arguments) {
    // The test comes before Invoke, so a null is never converted to a parameter's type. A call
    // without arguments passes on to Invoke.
    if (std::any_of(arguments.begin(), arguments.end(), std::mem_fn(&Value::is_null))) {
      return Value::Null();
    }
    return Invoke(function, SettingsContext{settings}, arguments);
  };
}

// The count is checked before it becomes a size. A negative count that passes the check gives 0
// instead of wrapping to a huge number.
std::size_t Length(int count) {
  RequireTextLength(count);
  return static_cast<std::size_t>(std::max(count, 0));
}

// Positions count from 1: start 3 and count 2 in "abcdef" give "cd". A start outside the text
// gives an empty text, and must be caught first because substr throws beyond the end. Without a
// count the rest of the text is taken.
Text Substring(Text text, int start, std::optional<int> count) {
  if (start < 1 || std::cmp_greater(start, text.size())) return {};
  return text.substr(static_cast<std::size_t>(start - 1), count ? Length(*count) : Text::npos);
}

template <std::string (*kPad)(Text, std::size_t, char)>
std::string Padded(const Settings& settings, const Value& value, int width,
                   std::optional<Text> fill) {
  // The value is cut to the width before it is padded, so both PADL and PADR keep the left part of
  // a long text: "abcde" at width 3 gives "abc". Of a longer fill text the first character alone
  // is used.
  return kPad(ToText(value, settings).substr(0, Length(width)), Length(width),
              fill && !fill->empty() ? fill->front() : ' ');
}

void AddTextFunctions(Functions& f) {
  Add(f, "UPPER", [](Text text) { return base::ToUpper(text); });
  Add(f, "LOWER", [](Text text) { return base::ToLower(text); });
  Add(f, "LEN", [](Text text) { return text.size(); });
  Add(f, "LEFT", [](Text text, int count) { return Substring(text, 1, count); });
  Add(f, "RIGHT", [](Text text, int count) {
    // The smaller of the two lengths keeps the subtraction from wrapping: 9 characters of "abc"
    // start at 3 - 3 = 0, which gives the whole text.
    return text.substr(text.size() - std::min(Length(count), text.size()));
  });
  Add(f, "SUBSTR", &Substring);
  Add(f, "ALLTRIM", [](Text text) { return base::Trim(text); });
  Add(f, "LTRIM", [](Text text) { return base::TrimLeft(text); });
  Add(f, "RTRIM", [](Text text) { return base::TrimRight(text); });
  // This copies the finished entry, so RTRIM has to be added first.
  f["TRIM"] = f["RTRIM"];
  Add(f, "PADL", &Padded<base::PadLeft>);
  Add(f, "PADR", &Padded<base::PadRight>);
  Add(f, "SPACE", [](int count) { return std::string(Length(count), ' '); });
  Add(f, "CHR", [](std::uint8_t code) { return std::string(1, static_cast<char>(code)); });
  // The cast keeps bytes above 127 positive where char is signed.
  Add(f, "ASC", [](Text text) { return text.empty() ? 0 : static_cast<std::uint8_t>(text[0]); });
}

void AddNumberFunctions(Functions& f) {
  Add(f, "STR", [](double number, std::optional<int> width, std::optional<int> decimals) {
    return NumberToText(number, width.value_or(10), decimals.value_or(0));
  });
  Add(f, "VAL", &LeadingNumber);
  // Cuts toward zero, so -2.7 gives -2 and not -3.
  Add(f, "INT", [](double number) { return std::trunc(number); });
  Add(f, "ABS", [](double number) { return std::abs(number); });
  Add(f, "MOD", &Modulo);
}

// "20240305", which sorts as the dates do.
std::string SortableDate(Date date) {
  // Eight blanks keep the width and sort before any digit, so empty dates come first.
  if (date.empty()) return std::string(8, ' ');
  // For 5 March 2024, 2024 * 100 + 3 is 202403, and 202403 * 100 + 5 is 20240305. The zeros on the
  // left matter for years below 1000.
  return base::PadLeft(std::to_string((date.year() * 100 + date.month()) * 100 + date.day()), 8,
                       '0');
}

void AddDateFunctions(Functions& f) {
  Add(f, "DTOS", &SortableDate);
  Add(f, "DTOC", [](const Settings& settings, Date date) { return ToText(date, settings); });
  Add(f, "CTOD", [](const Settings& settings, Text text) { return ParseDate(text, settings); });
  Add(f, "YEAR", [](Date date) { return date.year(); });
  Add(f, "MONTH", [](Date date) { return date.month(); });
  Add(f, "DAY", [](Date date) { return date.day(); });
}

void AddValueFunctions(Functions& f) {
  AddSeeingNull(f, "EMPTY", &IsEmpty);
  AddSeeingNull(f, "ISNULL", [](const Value& value) { return value.is_null(); });
  AddSeeingNull(f, "NVL", [](const Value& value, const Value& substitute) {
    return value.is_null() ? substitute : value;
  });
  AddSeeingNull(f, "TRANSFORM", [](const Settings& settings, const Value& value) {
    return ToText(value, settings);
  });
}

}  // namespace

const NameMap<PureFunction>& PureFunctions() {
  // A static local is initialized once, even with several threads, so the returned reference stays
  // valid while the program runs.
  static const Functions functions = [] {
    Functions all;
    AddTextFunctions(all);
    AddNumberFunctions(all);
    AddDateFunctions(all);
    AddValueFunctions(all);
    return all;
  }();
  return functions;
}

}  // namespace runtime
