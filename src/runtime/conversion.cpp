#include "runtime/conversion.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/ascii.h"

namespace runtime {
namespace {

struct DateLayout {
  std::string_view name;
  std::string_view order;
  char separator;
};

// In the order of DateFormat.
constexpr std::array<DateLayout, 12> kDateLayouts = {{
    {"AMERICAN", "MDY", '/'},
    {"ANSI", "YMD", '.'},
    {"BRITISH", "DMY", '/'},
    {"FRENCH", "DMY", '/'},
    {"GERMAN", "DMY", '.'},
    {"ITALIAN", "DMY", '-'},
    {"JAPAN", "YMD", '/'},
    {"TAIWAN", "YMD", '/'},
    {"USA", "MDY", '-'},
    {"MDY", "MDY", '/'},
    {"DMY", "DMY", '/'},
    {"YMD", "YMD", '/'},
}};

const DateLayout& LayoutOf(const Settings& settings) {
  return kDateLayouts.at(static_cast<std::size_t>(settings.date_format));
}

std::string ZeroPadded(int number, std::size_t width) {
  return base::PadLeft(std::to_string(number), width, '0');
}

std::string DateText(Date date, const DateLayout& layout) {
  std::string text;
  for (const char part : layout.order) {
    if (!text.empty()) text += layout.separator;
    const std::size_t width = part == 'Y' ? 4 : 2;
    const int month_or_day = part == 'M' ? date.month() : date.day();
    text += date.empty() ? std::string(width, ' ')
                         : ZeroPadded(part == 'Y' ? date.year() : month_or_day, width);
  }
  return text;
}

std::string TimeText(DateTime time) {
  if (time.empty()) return "  :  :  ";
  return ZeroPadded(time.hour(), 2) + ":" + ZeroPadded(time.minute(), 2) + ":" +
         ZeroPadded(time.second(), 2);
}

// The runs of digits in a text made only of digits and separators; otherwise none.
std::vector<int> DateNumbers(std::string_view text) {
  constexpr int kTooLarge = 100'000;
  std::vector<int> numbers;
  bool in_number = false;
  for (const char c : text) {
    if (base::IsDigit(c)) {
      if (!in_number) numbers.push_back(0);
      numbers.back() = std::min(numbers.back() * 10 + (c - '0'), kTooLarge);
    } else if (std::string_view(" /-.:,").find(c) == std::string_view::npos) {
      return {};
    }
    in_number = base::IsDigit(c);
  }
  return numbers;
}

}  // namespace

std::string ToText(const Value& value, const Settings& settings) {
  switch (value.type()) {
    case Value::Type::kLogical:
      return value.logical() ? ".T." : ".F.";
    case Value::Type::kNull:
      return ".NULL.";
    case Value::Type::kNumber:
      return NumberToText(value.number());
    case Value::Type::kText:
      return value.text();
    case Value::Type::kDate:
      return DateText(value.date(), LayoutOf(settings));
    case Value::Type::kDateTime:
      return DateText(value.date(), LayoutOf(settings)) + " " + TimeText(value.datetime());
    case Value::Type::kArray:
      return "(Array)";
    case Value::Type::kObject:
      break;
  }
  return "(Object)";
}

std::optional<Value> ParseDateLiteral(std::string_view literal) {
  if (literal == "{}") return Date();
  if (literal == "{/:}") return DateTime();
  if (!literal.starts_with("{^") || !literal.ends_with('}')) return std::nullopt;

  std::vector<int> numbers = DateNumbers(literal.substr(2, literal.size() - 3));
  if (numbers.size() < 3 || numbers.size() > 6) return std::nullopt;
  const Date date = Date::FromParts(numbers[0], numbers[1], numbers[2]);
  if (date.empty()) return std::nullopt;
  if (numbers.size() == 3) return date;

  numbers.resize(6);
  const DateTime datetime = DateTime::FromParts(date, numbers[3], numbers[4], numbers[5]);
  if (datetime.empty()) return std::nullopt;
  return datetime;
}

Date ParseDate(std::string_view text, const Settings& settings) {
  const std::vector<int> numbers = DateNumbers(text);
  if (numbers.size() != 3) return {};
  const std::string_view order = LayoutOf(settings).order;
  return Date::FromParts(numbers[order.find('Y')], numbers[order.find('M')],
                         numbers[order.find('D')]);
}

std::optional<DateFormat> DateFormatNamed(std::string_view name) {
  for (std::size_t i = 0; i < kDateLayouts.size(); ++i) {
    if (base::EqualsIgnoreCase(name, kDateLayouts[i].name)) return static_cast<DateFormat>(i);
  }
  return std::nullopt;
}

}  // namespace runtime
