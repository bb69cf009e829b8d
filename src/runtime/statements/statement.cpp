/*
 * Runs one statement given as text. Execute compares the first token with the keywords in
 * kCommands and runs the matching function; a line without a keyword is an assignment or a call.
 * The commands share the token stream and the evaluator of one Statement: each reads its own
 * clauses from where the last reader stopped, and those defined here check for the end of the line
 * before they take effect.
 */
#include "runtime/statements/statement.h"

#include <algorithm>
#include <array>

#include "base/rounding.h"
#include "runtime/array.h"
#include "runtime/conversion.h"
#include "runtime/packages/package.h"
#include "runtime/statements/commands.h"
#include "runtime/statements/expression.h"

namespace runtime {
namespace {

std::string TakePrintedText(Statement& statement) {
  std::vector<Node> items;
  // The whole list is parsed before any item is evaluated, so a syntax error further on runs no
  // function and prints nothing. An empty list gives an empty text.
  if (!statement.tokens.AtEnd()) items = ParseExpressionList(statement.tokens);
  statement.tokens.ExpectEnd();

  std::string text;
  for (const Node& item : items) {
    // Comparing addresses finds the first item, which gets no blank before it.
    if (&item != &items.front()) text += ' ';
    text += ToText(statement.evaluator.Evaluate(item), statement.runtime.settings());
  }
  return text;
}

void PrintLineCommand(Statement& statement) {
  statement.runtime.screen().PrintLine(TakePrintedText(statement));
}

void PrintCommand(Statement& statement) {
  statement.runtime.screen().Print(TakePrintedText(statement));
}

// The expressions are evaluated for their effects, and the text is dropped.
void DiscardCommand(Statement& statement) { TakePrintedText(statement); }

void DoCommand(Statement& statement) {
  Runtime& runtime = statement.runtime;
  const std::string name = statement.TakeName();
  std::vector<Node> arguments;
  if (statement.tokens.Accept("WITH")) arguments = ParseExpressionList(statement.tokens);
  statement.tokens.ExpectEnd();

  // A package is run only when there are no arguments and the library has no procedure of that
  // name, so a procedure hides a package.
  if (arguments.empty() && !runtime.library().HasProcedure(name) && FindPackage(runtime, name)) {
    return RunPackage(runtime, name);
  }
  // DO passes variables by reference whatever the PARAMETERS setting says; that setting governs
  // calls inside expressions.
  statement.evaluator.CallWith(arguments, true,
                               [&](Arguments values) { return runtime.Call(name, values); });
}

void WaitCommand(Statement& statement) {
  TokenStream& tokens = statement.tokens;
  Screen& screen = statement.runtime.screen();
  if (tokens.Accept("CLEAR")) {
    tokens.ExpectEnd();
    return screen.ClearWaitWindow();
  }
  tokens.Expect("WINDOW");
  std::string text = "Press any key to continue...";
  bool waits = true;
  std::optional<std::chrono::milliseconds> timeout;
  // The clauses may come in any order. The first thing that is no clause is the message; a second
  // one reaches ExpectEnd, which throws because the line has not ended.
  for (bool has_text = false; !tokens.AtEnd();) {
    if (tokens.Accept("NOWAIT")) {
      waits = false;
    } else if (tokens.Accept("TIMEOUT")) {
      // The timeout is given in seconds and may have a fraction: 2.5 becomes 2500 milliseconds.
      timeout = std::chrono::milliseconds(base::Round(statement.TakeValue().number() * 1000));
    } else if (!std::exchange(has_text, true)) {
      text = ToText(statement.TakeValue(), statement.runtime.settings());
    } else {
      tokens.ExpectEnd();
    }
  }
  if (waits) {
    screen.Wait(text, timeout);
  } else {
    screen.ShowWaitWindow(text);
  }
}

void PublicCommand(Statement& statement) {
  std::vector<std::string> names;
  // All names are read before the first is declared, so a syntax error declares none of them.
  do {
    names.push_back(statement.tokens.ExpectName());
  } while (statement.tokens.Accept(","));
  statement.tokens.ExpectEnd();

  Variables& variables = statement.runtime.variables();
  for (const std::string& name : names) {
    const Value* existing = variables.Find(name);
    // The value is copied because Release may destroy what `existing` points to. A variable that
    // becomes public thus keeps its value, and a new one starts with a default Value.
    const Value value = existing != nullptr ? *existing : Value();
    variables.Release(name);
    variables.SetPublic(name, value);
  }
}

void DimensionCommand(Statement& statement) {
  // The shape has the form of a call: "days(7, 2)" is read as the name days with two operands.
  const Node shape = ParseOperand(statement.tokens);
  if (shape.kind != Node::Kind::kCall || shape.operands.empty() || shape.operands.size() > 2) {
    statement.tokens.Fail("one or two dimensions");
  }
  statement.tokens.ExpectEnd();

  // The sizes are evaluated before the variable is looked up, since evaluating them can change the
  // variables and so invalidate the pointer.
  const std::vector<Value> sizes = statement.evaluator.EvaluateAll(shape.operands);
  const Value* existing = statement.runtime.variables().Find(shape.name);
  // An existing array is resized in place, so whoever else holds the same pointer sees the new
  // size.
  const ArrayPtr array =
      existing != nullptr && existing->is_array() ? existing->array() : std::make_shared<Array>();
  // A second size of 0 stands for an array of one dimension.
  array->Redimension(sizes[0].integer(), sizes.size() == 2 ? sizes[1].integer() : 0);
  statement.runtime.variables().Assign(shape.name, array);
}

void AssignmentOrCall(Statement& statement) {
  // An operand is read and not a whole expression, which leaves the "=" to be seen as an
  // assignment.
  const Node first = ParseOperand(statement.tokens);
  if (statement.tokens.Accept("=")) {
    const Node value = ParseExpression(statement.tokens);
    statement.tokens.ExpectEnd();
    // The value is computed before Store evaluates the subscripts of the target, so a function
    // called on the right can still affect them.
    return statement.evaluator.Store(first, statement.evaluator.Evaluate(value));
  }
  // Of the operands, only a call makes a statement by itself; a lone name or literal is refused.
  if (first.kind != Node::Kind::kCall && first.kind != Node::Kind::kMemberCall) {
    throw Error(ErrorCode::kSyntax, "The statement is not recognized.");
  }
  statement.tokens.ExpectEnd();
  statement.evaluator.Evaluate(first);
}

struct Command {
  std::string_view keyword;
  void (*run)(Statement&);
};

constexpr auto kCommands = std::to_array<Command>({
    {"?", PrintLineCommand},   {"??", PrintCommand},
    {"=", DiscardCommand},     {"APPEND", AppendCommand},
    {"BROWSE", BrowseCommand}, {"CREATE", CreateCommand},
    {"DELETE", DeleteCommand}, {"DIMENSION", DimensionCommand},
    {"DO", DoCommand},         {"GO", GoCommand},
    {"GOTO", GoCommand},       {"INDEX", IndexCommand},
    {"PUBLIC", PublicCommand}, {"REPLACE", ReplaceCommand},
    {"SELECT", SelectCommand}, {"SET", SetCommand},
    {"SKIP", SkipCommand},     {"USE", UseCommand},
    {"WAIT", WaitCommand},
});

// Keywords are not reserved: "index = 3" assigns.
bool SeesKeyword(TokenStream tokens, std::string_view keyword) {
  // The stream is passed by value, so looking ahead takes nothing from the caller's line.
  return tokens.Accept(keyword) && !tokens.Sees("=");
}

}  // namespace

// Accepts an expression in parentheses, a quoted text or a bare word. The bare word runs to the
// next blank, so a path with dots and slashes stays in one piece.
std::string Statement::TakeName() {
  if (tokens.Accept("(")) {
    std::string name = TakeValue().text();
    tokens.Expect(")");
    return name;
  }
  return tokens.Peek().value.is_text() ? tokens.Take().value.text() : tokens.TakeWord();
}

void Execute(Runtime& runtime, std::string_view statement) {
  Statement line(runtime, statement);
  // A line that holds nothing but a "&&" comment also counts as at its end.
  if (line.tokens.AtEnd() || line.tokens.Sees("*")) return;
  const auto command = std::find_if(kCommands.begin(), kCommands.end(), [&](const Command& each) {
    return SeesKeyword(line.tokens, each.keyword);
  });
  if (command == kCommands.end()) return AssignmentOrCall(line);
  // SeesKeyword worked on a copy, so the keyword still has to be taken here.
  line.tokens.Take();
  command->run(line);
}

Value Evaluate(Runtime& runtime, std::string_view expression) {
  return Expression(expression).Evaluate(runtime);
}

void Assign(Runtime& runtime, std::string_view target, const Value& value) {
  TokenStream tokens(target);
  const Node node = ParseOperand(tokens);
  // Anything after the target is refused before the value is stored.
  tokens.ExpectEnd();
  ProgramEvaluator(runtime).Store(node, value);
}

}  // namespace runtime
