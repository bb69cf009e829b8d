#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/settings.h"
#include "runtime/value.h"

namespace runtime {

// The default conversion to text: ".T.", ".NULL.", a plain decimal number, a date in the format
// of the settings, "(Array)", "(Object)".
std::string ToText(const Value& value, const Settings& settings = {});

// The shortest plain decimal text that holds 15 significant digits; never an exponent.
std::string NumberToText(double number);

// The number right-aligned in `width` characters, halves rounded away from zero. Decimals give way
// when there is no room, and a number that still does not fit becomes `width` asterisks.
std::string NumberToText(double number, int width, int decimals = 0);

// The decimal number at the start of a text, after any blanks; 0 when there is none.
double LeadingNumber(std::string_view text);

// The number when the whole text, blanks around it aside, is one decimal number.
std::optional<double> ParseNumber(std::string_view text);

// Reads "{^2024/3/5}" or "{^2024-03-05 13:05:00}", and the empty forms "{}" and "{/:}".
std::optional<Value> ParseDateLiteral(std::string_view literal);

// The date that a text in the format of the settings names; the empty date when it names none.
Date ParseDate(std::string_view text, const Settings& settings);

// The format of a name such as "GERMAN", case-blind.
std::optional<DateFormat> DateFormatNamed(std::string_view name);

}  // namespace runtime
