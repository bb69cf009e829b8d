#pragma once

#include <string>

#include "runtime/runtime.h"
#include "runtime/statements/program_evaluator.h"
#include "runtime/statements/token_stream.h"

namespace runtime {

// A statement whose keyword has been read. A command changes nothing before it has read the rest.
class Statement {
 public:
  Statement(Runtime& owner, std::string_view line)
      : runtime(owner), tokens(line), evaluator(owner) {}

  // Reads an expression and evaluates it.
  Value TakeValue() { return evaluator.Evaluate(ParseExpression(tokens)); }
  // Reads the name of a file, alias or tag: bare, in quotes, or an expression in brackets.
  std::string TakeName();

  Runtime& runtime;
  TokenStream tokens;
  ProgramEvaluator evaluator;
};

// table_commands.cpp
void UseCommand(Statement& statement);
void SelectCommand(Statement& statement);
void GoCommand(Statement& statement);
void SkipCommand(Statement& statement);
void ReplaceCommand(Statement& statement);
void AppendCommand(Statement& statement);
void DeleteCommand(Statement& statement);
void BrowseCommand(Statement& statement);

// definition_commands.cpp
void CreateCommand(Statement& statement);
void IndexCommand(Statement& statement);

// set_command.cpp
void SetCommand(Statement& statement);

}  // namespace runtime
