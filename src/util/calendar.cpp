#include "util/calendar.h"

#include <array>
#include <string>

#include "base/ascii.h"
#include "runtime/conversion.h"
#include "runtime/statements/statement.h"
#include "runtime/tables/data_environments.h"

namespace util {
namespace {

using runtime::Date;
using runtime::Value;

constexpr std::array<std::string_view, 3> kFieldKeys = {"?", "+", "-"};
constexpr std::string_view kControlEndKey = "CTRL+END";
constexpr std::string_view kCalendarWindow = "calendar";

// Public variables, which the application's calendar window may read.
constexpr std::string_view kCallingWindow = "_calwin";
constexpr std::string_view kPickedDate = "_DiaryDate";
constexpr std::string_view kEditedField = "_datefield";

// Nothing is kept here between two steps: that is what the public variables are for.
class CalendarSteps {
 public:
  CalendarSteps(runtime::Runtime& runtime, bool is_table_field)
      : runtime_(runtime), screen_(runtime.screen()), is_table_field_(is_table_field) {}

  void EnterField() {
    for (const std::string_view key : kFieldKeys) BindKey(key, key);
    const std::vector<std::string> windows = screen_.VisibleWindows();
    runtime_.variables().SetPublic(kCallingWindow, windows.empty() ? "" : windows.front());
  }

  void LeaveField() {
    for (const std::string_view key : kFieldKeys) screen_.keyboard().Unbind(key);
  }

  void OnFieldKey(std::string_view key) {
    const std::string field = screen_.FocusedField().value_or("");
    const std::optional<Date> date = DateIn(field);
    if (!date) {
      LeaveField();
      screen_.keyboard().Type(key);
    } else if (key == "?") {
      OpenCalendar(field, date->empty() ? Date::Today() : *date);
    } else {
      Store(field, date->empty() ? Date::Today() : date->PlusDays(key == "+" ? 1 : -1));
      if (is_table_field_) LeaveAndReturn();
    }
  }

  void CloseCalendar(bool take_date) {
    const std::string field = TextOf(kEditedField);
    // First of all, so that a date that cannot be stored leaves the user with working keys.
    screen_.ShowNamedWindow(kCalendarWindow, false);
    for (const std::string_view key : {kControlEndKey, runtime::kEnterKey, runtime::kEscapeKey}) {
      screen_.keyboard().Unbind(key);
    }
    screen_.ActivateWindow(TextOf(kCallingWindow));
    if (!is_table_field_) screen_.FocusField(field);
    screen_.keyboard().RestoreBindings();
    if (take_date && DateIn(field)) Store(field, runtime_.variables().Get(kPickedDate).date());
  }

 private:
  void OpenCalendar(const std::string& field, Date date) {
    screen_.keyboard().SaveBindings();
    screen_.keyboard().ClearBindings();
    runtime_.variables().SetPublic(kPickedDate, date);
    runtime_.variables().SetPublic(kEditedField, field);
    BindKey(kControlEndKey, "ENTER");
    BindKey(runtime::kEnterKey, "ENTER");
    BindKey(runtime::kEscapeKey, "ESC");
    screen_.ActivateWindow(kCalendarWindow);
  }

  void BindKey(std::string_view key, std::string_view step) {
    screen_.keyboard().Bind(key, [&runtime = runtime_, step, flag = is_table_field_] {
      Calendar(runtime, step, flag);
    });
  }

  // Lets the application read the changed record again, as it does whenever a field is entered.
  void LeaveAndReturn() {
    screen_.keyboard().Type(runtime::kTabKey);
    screen_.keyboard().Type(runtime::kBackTabKey);
  }

  std::optional<Date> DateIn(const std::string& field) {
    if (field.empty()) return std::nullopt;
    const Value value = runtime::Evaluate(runtime_, Reference(field));
    return value.is_date() ? std::optional(value.date()) : std::nullopt;
  }

  void Store(const std::string& field, Date date) {
    if (is_table_field_) {
      const runtime::DataEnvironment& tables = runtime_.tables().Current();
      const std::size_t dot = field.find('.');
      auto& area = dot == std::string::npos ? tables.Current() : tables.Named(field.substr(0, dot));
      area.Replace(field.substr(dot + 1), date);
    } else {
      runtime::Assign(runtime_, Reference(field), date);
    }
    screen_.DisplayField(field, runtime::ToText(date, runtime_.settings()));
  }

  // "m." keeps a table field of the same name from hiding the variable.
  std::string Reference(const std::string& field) const {
    const bool is_plain_variable = !is_table_field_ && field.find_first_of("(.") == field.npos;
    return is_plain_variable ? "m." + field : field;
  }

  std::string TextOf(std::string_view variable) {
    const Value* value = runtime_.variables().Find(variable);
    return value != nullptr && value->is_text() ? value->text() : "";
  }

  runtime::Runtime& runtime_;
  runtime::Screen& screen_;
  bool is_table_field_;
};

}  // namespace

Value Calendar(runtime::Runtime& runtime, std::string_view step, bool is_table_field,
               const Value& result) {
  CalendarSteps steps(runtime, is_table_field);
  const auto is = [&](std::string_view name) { return base::StartsWithIgnoreCase(step, name); };
  if (is("WHEN")) {
    steps.EnterField();
  } else if (is("VALID")) {
    if (result.is_true() || (result.is_number() && result.number() != 0)) steps.LeaveField();
  } else if (is("ENTER") || is("ESC")) {
    steps.CloseCalendar(is("ENTER"));
  } else if (is("?") || is("+") || is("-")) {
    steps.OnFieldKey(step.substr(0, 1));
  }
  return result;
}

}  // namespace util
