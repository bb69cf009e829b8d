/*
 * Carries out SET. ORDER and ENVIRONMENT act on the open tables, while the other names change a
 * member of the settings. Such a change is made in a copy, which replaces the settings after the
 * end of the line has been checked, so a statement that fails leaves them as they were.
 */
#include <array>

#include "base/ascii.h"
#include "runtime/conversion.h"
#include "runtime/statements/commands.h"
#include "runtime/tables/data_environments.h"

namespace runtime {
namespace {

struct Switch {
  std::string_view name;
  bool Settings::* member;
};

// A further setting with ON and OFF needs just a row here. The names must be in upper case, since
// TakeSetting converts what it reads and then compares exactly.
constexpr auto kSwitches = std::to_array<Switch>({
    {"ASSERTS", &Settings::assertions},
    {"DELETED", &Settings::hide_deleted},
    {"EXACT", &Settings::exact},
    {"EXCLUSIVE", &Settings::exclusive},
});

bool TakeChoice(TokenStream& tokens, std::string_view yes, std::string_view no) {
  if (tokens.Accept(yes)) return true;
  if (tokens.Accept(no)) return false;
  tokens.Fail(std::string(yes) + " or " + std::string(no));
}

DateFormat TakeDateFormat(TokenStream& tokens) {
  // The word is looked at before it is taken, so that the error message can still show it.
  const std::optional<DateFormat> format = DateFormatNamed(tokens.Peek().text);
  if (!format) tokens.Fail("a date format");
  tokens.Take();
  return *format;
}

LockRetry TakeLockRetry(Statement& statement) {
  // "5 SECONDS" gives a count of 5 in seconds; a plain 5 keeps the default unit of LockRetry.
  LockRetry retry{.count = statement.TakeValue().integer()};
  if (statement.tokens.Accept("SECONDS")) retry.unit = LockRetry::Unit::kSeconds;
  return retry;
}

std::vector<std::string> TakeFolders(Statement& statement) {
  // With nothing after TO the list is empty, which clears the search path.
  const std::string list = statement.tokens.AtEnd() ? "" : statement.TakeName();
  std::vector<std::string> folders;
  for (const std::string_view folder : base::Split(list, ';')) {
    // Empty parts are dropped, so "a;;b" gives two folders.
    if (!folder.empty()) folders.emplace_back(folder);
  }
  return folders;
}

// Reads a setting's name and value into `settings`.
void TakeSetting(Statement& statement, Settings& settings) {
  TokenStream& tokens = statement.tokens;
  const std::string name = base::ToUpper(tokens.ExpectName());
  // TO is optional for each setting, so "SET DELETED ON" and "SET DATE TO" with a format take the
  // same path.
  tokens.Accept("TO");
  for (const Switch& candidate : kSwitches) {
    if (name != candidate.name) continue;
    settings.*candidate.member = TakeChoice(tokens, "ON", "OFF");
    return;
  }
  if (name == "DATE") {
    settings.date_format = TakeDateFormat(tokens);
  } else if (name == "REPROCESS") {
    settings.lock_retry = TakeLockRetry(statement);
  } else if (name == "PATH") {
    settings.search_path = TakeFolders(statement);
  } else if (name == "PARAMETERS") {
    settings.pass_by_reference = TakeChoice(tokens, "REFERENCE", "VALUE");
  } else {
    throw Error(ErrorCode::kSyntax, "There is no setting " + name + ".");
  }
}

void SetOrder(Statement& statement) {
  TokenStream& tokens = statement.tokens;
  tokens.Expect("TO");
  tokens.Accept("TAG");
  // The number 0 is what the work area receives when nothing follows TO.
  Value tag = 0;
  // A number literal chooses the order by number. All else is read as a name, including an
  // expression in parentheses, which must give text.
  if (tokens.Peek().value.is_number()) {
    tag = tokens.Take().value;
  } else if (!tokens.AtEnd()) {
    tag = statement.TakeName();
  }
  tokens.ExpectEnd();

  // The table is fetched after the name has been read, because an expression in parentheses may
  // itself open or close tables.
  WorkArea& area = statement.runtime.tables().Current().Current();
  if (tag.is_text()) return area.SetOrder(tag.text());
  area.SetOrder(tag.integer());
}

void SetEnvironment(Statement& statement) {
  statement.tokens.Expect("TO");
  const int number = statement.TakeValue().integer();
  statement.tokens.ExpectEnd();
  statement.runtime.tables().SwitchTo(number);
}

}  // namespace

void SetCommand(Statement& statement) {
  // Accept takes the word only if it matches, so any other name is still there for TakeSetting.
  if (statement.tokens.Accept("ORDER")) return SetOrder(statement);
  if (statement.tokens.Accept("ENVIRONMENT")) return SetEnvironment(statement);

  Settings changed = statement.runtime.settings();
  TakeSetting(statement, changed);
  statement.tokens.ExpectEnd();
  statement.runtime.settings() = std::move(changed);
}

}  // namespace runtime
