#pragma once

#include <string>
#include <vector>

#include "runtime/statements/operators.h"
#include "runtime/statements/token_stream.h"
#include "runtime/value.h"

namespace runtime {

// One operation of a parsed expression. The parser bounds the height of a tree, so whatever walks
// one may recurse.
struct Node {
  enum class Kind {
    kLiteral,
    kName,        // A field of the selected table, or a variable.
    kVariable,    // m.name
    kCall,        // name(operands): a procedure, or an element of an array.
    kMember,      // operand.name: a property, or a field of the table with that alias.
    kMemberCall,  // operand.name(further operands): a method, or an element of a property.
    kReference,   // @operand
    kBinary,
    kNot,
    kAnd,
    kOr,
    kChoice,  // IIF(condition, then, else)
  };

  Kind kind = Kind::kLiteral;
  Value value;
  std::string name;
  const BinaryOperator* binary = nullptr;
  std::vector<Node> operands;
  int height = 1;
};

// These read as many tokens as belong to what they parse, and throw ErrorCode::kSyntax or
// kTooComplex.
Node ParseExpression(TokenStream& tokens);
std::vector<Node> ParseExpressionList(TokenStream& tokens);
// An expression without operators: what may stand left of an assignment's "=".
Node ParseOperand(TokenStream& tokens);

}  // namespace runtime
