/*
 * Turns tokens into a tree of nodes. Each level of the grammar is a method that reads the next
 * tighter level first and then loops over its own operators, from OR through AND, NOT and the
 * binary operators down to names and literals. Brackets and argument lists start again at the top.
 * Two limits keep recursion bounded: the depth of the parser's own calls and the height of the
 * tree it builds.
 */
#include "runtime/statements/parser.h"

#include <algorithm>

#include "base/ascii.h"
#include "base/scope_guard.h"
#include "runtime/error.h"

namespace runtime {
namespace {

using Kind = Node::Kind;

void RequireDepth(int depth) {
  constexpr int kMaxDepth = 100;
  if (depth > kMaxDepth) throw Error(ErrorCode::kTooComplex, "The expression is too complex.");
}

// Leaves have height 1 and a parent stands one above its tallest operand. A long chain such as
// 1+1+1 is parsed in a loop but grows a level with each operator, so only this check stops it: 99
// operators fit, 100 do not.
void Adopt(Node& parent, Node operand) {
  parent.height = std::max(parent.height, operand.height + 1);
  RequireDepth(parent.height);
  parent.operands.push_back(std::move(operand));
}

template <typename... Operands>
Node Combine(Kind kind, Operands... operands) {
  Node node{.kind = kind};
  (Adopt(node, std::move(operands)), ...);
  return node;
}

Node Operation(const BinaryOperator* binary, Node left, Node right) {
  Node node = Combine(Kind::kBinary, std::move(left), std::move(right));
  node.binary = binary;
  return node;
}

// Recursive descent, from the loosest binding to the tightest.
class Parser {
 public:
  explicit Parser(TokenStream& tokens) : tokens_(tokens) {}

  Node Disjunction() {
    Node node = Conjunction();
    while (tokens_.Accept("OR") || tokens_.Accept(".OR.")) {
      node = Combine(Kind::kOr, std::move(node), Conjunction());
    }
    return node;
  }

  Node Operand() {
    Node node = Primary();
    while (tokens_.Accept(".") || tokens_.Accept("->")) {
      std::string name = tokens_.ExpectName();
      const bool is_variable = node.kind == Kind::kName && base::EqualsIgnoreCase(node.name, "m");
      // "m" before the name is only a marker and is dropped. For a member, the node so far becomes
      // the first operand, and arguments are added behind it.
      node = is_variable ? Combine(Kind::kVariable) : Combine(Kind::kMember, std::move(node));
      node.name = std::move(name);
      if (AdoptArguments(node)) node.kind = is_variable ? Kind::kCall : Kind::kMemberCall;
    }
    return node;
  }

 private:
  // The returned guard puts the old depth back when the caller's scope ends, so callers must keep
  // it in a variable. Nested brackets add no node and thus no height, which is why depth is
  // counted separately.
  base::ScopedValue<int> Deeper() {
    RequireDepth(depth_ + 1);
    return {depth_, depth_ + 1};
  }

  Node Conjunction() {
    Node node = Negation();
    while (tokens_.Accept("AND") || tokens_.Accept(".AND.")) {
      node = Combine(Kind::kAnd, std::move(node), Negation());
    }
    return node;
  }

  Node Negation() {
    const auto nesting = Deeper();
    if (tokens_.Accept("NOT") || tokens_.Accept(".NOT.") || tokens_.Accept("!")) {
      // The operand is another negation, so NOT can repeat, and it covers a whole comparison: NOT
      // a = b means NOT (a = b).
      return Combine(Kind::kNot, Negation());
    }
    return Binary(BinaryOperator::kComparison);
  }

  Node Binary(int lowest_precedence) {
    const auto nesting = Deeper();
    Node node = Signed();
    for (;;) {
      const BinaryOperator* binary = FindBinaryOperator(tokens_.Peek().text);
      if (binary == nullptr || binary->precedence < lowest_precedence) return node;
      tokens_.Take();
      // The right side takes only tighter operators, which makes equal ones group from the left:
      // 10 - 4 - 3 reads 4 alone, then subtracts 3 from the 6. This holds for "^" too, so 2 ^ 3 ^
      // 2 is 64.
      node = Operation(binary, std::move(node), Binary(binary->precedence + 1));
    }
  }

  Node Signed() {
    if (!tokens_.Sees("-") && !tokens_.Sees("+")) return Operand();
    const BinaryOperator* sign = FindBinaryOperator(tokens_.Take().text);
    // A sign becomes an operation on zero and takes in powers but no products: -2 ^ 2 is 0 - (2 ^
    // 2) = -4, while -2 * 3 is (0 - 2) * 3.
    return Operation(sign, Node{.value = 0}, Binary(BinaryOperator::kPower));
  }

  Node Primary() {
    if (tokens_.Peek().kind == Token::Kind::kLiteral) return {.value = tokens_.Take().value};
    if (tokens_.Accept("NULL")) return {.value = Value::Null()};
    if (tokens_.Accept("@")) {
      return Combine(Kind::kReference, Node{.kind = Kind::kVariable, .name = tokens_.ExpectName()});
    }
    if (tokens_.Accept("(")) {
      Node inner = Disjunction();
      tokens_.Expect(")");
      return inner;
    }
    if (tokens_.Peek().kind != Token::Kind::kName) tokens_.Fail("a value");

    Node node{.kind = Kind::kName, .name = tokens_.ExpectName()};
    if (!AdoptArguments(node)) return node;
    // With any other number of arguments IIF stays an ordinary call. As a choice it evaluates just
    // one of its branches.
    const bool is_choice = base::EqualsIgnoreCase(node.name, "IIF") && node.operands.size() == 3;
    node.kind = is_choice ? Kind::kChoice : Kind::kCall;
    return node;
  }

  // False when no list in round or square brackets follows.
  bool AdoptArguments(Node& node) {
    if (!tokens_.Sees("(") && !tokens_.Sees("[")) return false;
    // The list must close with the kind of bracket that opened it.
    const std::string_view closing = tokens_.Take().text == "(" ? ")" : "]";
    if (tokens_.Accept(closing)) return true;
    do {
      Adopt(node, Disjunction());
    } while (tokens_.Accept(","));
    tokens_.Expect(closing);
    return true;
  }

  TokenStream& tokens_;
  int depth_ = 0;
};

}  // namespace

// Each call starts a fresh parser at depth 0 and leaves the tokens behind the expression unread
// for the caller.
Node ParseExpression(TokenStream& tokens) { return Parser(tokens).Disjunction(); }

std::vector<Node> ParseExpressionList(TokenStream& tokens) {
  std::vector<Node> list;
  do {
    list.push_back(ParseExpression(tokens));
  } while (tokens.Accept(","));
  return list;
}

Node ParseOperand(TokenStream& tokens) { return Parser(tokens).Operand(); }

}  // namespace runtime
