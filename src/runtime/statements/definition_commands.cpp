/*
 * Carries out the statements that create a table and an index tag. Each command reads its whole
 * statement into a definition and checks that nothing follows, and only then touches files, so a
 * syntax error leaves no half-made table or tag.
 */
#include "base/ascii.h"
#include "base/path.h"
#include "runtime/statements/commands.h"
#include "runtime/tables/data_environments.h"
#include "runtime/tables/table_files.h"

namespace runtime {
namespace {

// name C(30), name N(8, 2), name D
Field TakeField(Statement& statement) {
  TokenStream& tokens = statement.tokens;
  Field field{.name = tokens.ExpectName()};
  const std::string type = base::ToUpper(tokens.Peek().text);
  // The length is tested too, since a search alone would accept a run of letters such as "CN". The
  // cast below relies on this check.
  if (type.size() != 1 || !base::Contains("CNFDLMIBYT", type)) tokens.Fail("a field type");
  tokens.Take();
  field.type = static_cast<FieldType>(type[0]);
  if (tokens.Accept("(")) {
    field.width = statement.TakeValue().integer();
    if (tokens.Accept(",")) field.decimals = statement.TakeValue().integer();
    tokens.Expect(")");
  }
  field.nullable = tokens.Accept("NULL");
  return field;
}

// The next expression as it is written.
std::string TakeExpressionText(TokenStream& tokens) {
  // The parse serves only to find where the expression ends. With "name TAG x" left before it and
  // "TAG x" after it, the first 10 - 5 characters are kept and trimmed to "name".
  const std::string_view from = tokens.Rest();
  ParseExpression(tokens);
  return std::string(base::Trim(from.substr(0, from.size() - tokens.Rest().size())));
}

}  // namespace

void CreateCommand(Statement& statement) {
  TokenStream& tokens = statement.tokens;
  tokens.Expect("TABLE");
  std::string path = statement.TakeName();
  std::vector<Field> fields;
  tokens.Expect("(");
  do {
    fields.push_back(TakeField(statement));
  } while (tokens.Accept(","));
  tokens.Expect(")");
  tokens.ExpectEnd();

  if (base::ExtensionOf(path).empty()) path += ".dbf";
  CreateTable(path, fields);
  // The new table is opened and its area selected, so the statements that follow work on it.
  DataEnvironment& tables = statement.runtime.tables().Current();
  tables.Select(tables.Use(path, {.access = TableAccess::kExclusive, .area = 0}).number());
}

void IndexCommand(Statement& statement) {
  TokenStream& tokens = statement.tokens;
  TagDefinition tag;
  tokens.Expect("ON");
  tag.key = TakeExpressionText(tokens);
  tokens.Expect("TAG");
  tag.name = statement.TakeName();
  if (tokens.Accept("FOR")) tag.filter = TakeExpressionText(tokens);
  tag.descending = tokens.Accept("DESCENDING");
  tokens.ExpectEnd();
  statement.runtime.tables().Current().Current().CreateTag(tag);
}

}  // namespace runtime
