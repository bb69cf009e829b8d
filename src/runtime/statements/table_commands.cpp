/*
 * Runs the statements that open, select, move through and change tables, all in the current data
 * environment. A statement reads its own clauses first and then calls TakeTarget, which reads the
 * closing IN clause, checks that the line ends and finds the work area. USE and SELECT read the
 * area themselves, because they can also name an area without a table.
 */
#include "base/rounding.h"
#include "runtime/screen/browse.h"
#include "runtime/statements/commands.h"
#include "runtime/tables/data_environments.h"

namespace runtime {
namespace {

DataEnvironment& TablesOf(Statement& statement) { return statement.runtime.tables().Current(); }

RecordNumber ToRecordNumber(const Value& value) { return base::Truncate(value.number()); }

// A bare alias, or an expression that gives an alias or a number.
int TakeAreaNumber(Statement& statement) {
  // A name is taken as an alias even if a variable is called the same. To use the variable, write
  // it in parentheses, as in "IN (n)".
  const Value area = statement.tokens.Peek().kind == Token::Kind::kName
                         ? statement.tokens.ExpectName()
                         : statement.TakeValue();
  // A number is returned unchecked: Area gives null for one out of range, and Select and Use
  // throw.
  return area.is_text() ? TablesOf(statement).Named(area.text()).number() : area.integer();
}

// Reads the end of the statement, "[IN area]", and gives the table that it is meant for.
WorkArea& TakeTarget(Statement& statement) {
  DataEnvironment& tables = TablesOf(statement);
  const int number = statement.tokens.Accept("IN") ? TakeAreaNumber(statement) : tables.selected();
  statement.tokens.ExpectEnd();
  if (WorkArea* area = tables.Area(number)) return *area;
  throw Error(ErrorCode::kNoTableOpen, "No table is open in the work area.");
}

}  // namespace

void UseCommand(Statement& statement) {
  TokenStream& tokens = statement.tokens;
  DataEnvironment& tables = TablesOf(statement);
  // IN is tested first, since TakeName would read it as the name of a file.
  const std::string file = tokens.AtEnd() || tokens.Sees("IN") ? "" : statement.TakeName();
  UseOptions options;
  std::string order;
  // The clauses may come in any order, and a repeated one replaces the earlier. An unknown word
  // reaches ExpectEnd, which throws because the line has not ended.
  while (!tokens.AtEnd()) {
    if (tokens.Accept("IN")) {
      options.area = TakeAreaNumber(statement);
    } else if (tokens.Accept("ALIAS")) {
      options.alias = statement.TakeName();
    } else if (tokens.Accept("ORDER")) {
      tokens.Accept("TAG");
      order = statement.TakeName();
    } else if (tokens.Accept("AGAIN")) {
      options.again = true;
    } else if (tokens.Accept("EXCLUSIVE")) {
      options.access = TableAccess::kExclusive;
    } else if (tokens.Accept("SHARED")) {
      options.access = TableAccess::kShared;
    } else {
      tokens.ExpectEnd();
    }
  }
  // USE without a file closes the table in the given area, or else in the selected one.
  if (file.empty()) return tables.Close(options.area.value_or(tables.selected()));

  WorkArea& area = tables.Use(file, options);
  if (order.empty()) return;
  area.SetOrder(order);
  // Setting an order does not by itself choose a starting record, so the move goes to the first
  // one in that order.
  area.GoTop();
}

void SelectCommand(Statement& statement) {
  const int area = TakeAreaNumber(statement);
  statement.tokens.ExpectEnd();
  // SELECT 0 selects the lowest free area, which Select works out.
  TablesOf(statement).Select(area);
}

void GoCommand(Statement& statement) {
  if (statement.tokens.Accept("TOP")) return TakeTarget(statement).GoTop();
  if (statement.tokens.Accept("BOTTOM")) return TakeTarget(statement).GoBottom();
  // The record number is computed before the work area is looked up, because the expression may
  // close or replace tables and a reference taken earlier could then dangle.
  const RecordNumber record = ToRecordNumber(statement.TakeValue());
  TakeTarget(statement).GoTo(record);
}

void SkipCommand(Statement& statement) {
  // IN has to be ruled out here, or "SKIP IN 2" would read it as the start of the count. Without a
  // count the move is by 1.
  const bool has_count = !statement.tokens.AtEnd() && !statement.tokens.Sees("IN");
  const RecordNumber count = has_count ? ToRecordNumber(statement.TakeValue()) : 1;
  TakeTarget(statement).Skip(count);
}

void ReplaceCommand(Statement& statement) {
  TokenStream& tokens = statement.tokens;
  struct Replacement {
    std::string alias;
    std::string field;
    Node value;
  };
  // Every clause is parsed before the first value is computed, so a syntax error changes no field.
  std::vector<Replacement> replacements;
  do {
    Replacement next{.field = tokens.ExpectName()};
    if (tokens.Accept(".") || tokens.Accept("->")) {
      // The name already read turns out to be the alias: for "orders.total", `orders` moves from
      // the field to the alias and `total` takes its place.
      next.alias = std::exchange(next.field, tokens.ExpectName());
    }
    tokens.Expect("WITH");
    next.value = ParseExpression(tokens);
    replacements.push_back(std::move(next));
  } while (tokens.Accept(","));

  // Tables are looked up afresh for each field, since computing a value may open and close them.
  const std::string target = tokens.AtEnd() ? "" : TakeTarget(statement).alias();
  for (const auto& [alias, field, expression] : replacements) {
    // Values are computed one by one between the replacements, so a later expression runs after
    // the earlier fields have been replaced. If it fails, those replacements remain.
    const Value value = statement.evaluator.Evaluate(expression);
    // An alias written before the field wins over the IN clause. With neither, the name is empty
    // and the table selected at that moment is used.
    const std::string& name = alias.empty() ? target : alias;
    const DataEnvironment& tables = TablesOf(statement);
    (name.empty() ? tables.Current() : tables.Named(name)).Replace(field, value);
  }
}

void AppendCommand(Statement& statement) {
  // BLANK is required; no other form of APPEND is accepted.
  statement.tokens.Expect("BLANK");
  TakeTarget(statement).Append();
}

void DeleteCommand(Statement& statement) { TakeTarget(statement).Delete(); }

void BrowseCommand(Statement& statement) { BrowseTable(statement.runtime, TakeTarget(statement)); }

}  // namespace runtime
