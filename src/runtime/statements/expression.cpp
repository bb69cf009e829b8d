/*
 * Parses an expression once and evaluates it as often as needed, in one of two surroundings.
 * Evaluate hands the tree to the program's evaluator, with the whole runtime in reach. EvaluateKey
 * uses a narrow evaluator that knows one record and the pure functions, and throws for other names
 * and calls.
 */
#include "runtime/statements/expression.h"

#include "base/ascii.h"
#include "runtime/statements/functions.h"
#include "runtime/statements/program_evaluator.h"

namespace runtime {
namespace {

// Default settings, so that a key comes out the same whatever SET has changed. The object is
// static because evaluators keep a reference to it.
const Settings& KeySettings() {
  static const Settings settings;
  return settings;
}

class KeyEvaluator : public Evaluator {
 public:
  explicit KeyEvaluator(const Record& record) : Evaluator(KeySettings()), record_(record) {}

 private:
  Value Resolve(const Node& node) override {
    if (node.kind == Node::Kind::kCall) return Call(node);
    // An alias before a field's name can only mean the indexed table itself.
    if (node.kind == Node::Kind::kName || node.kind == Node::Kind::kMember) {
      if (std::optional<Value> field = record_.FieldValue(node.name)) return *std::move(field);
    }
    throw Error(ErrorCode::kFieldNotFound, "There is no field " + base::ToUpper(node.name) + ".");
  }

  Value Call(const Node& node) {
    // Pure functions are looked up first; the two functions below need the record and so cannot be
    // among them.
    if (const auto function = PureFunctions().find(node.name); function != PureFunctions().end()) {
      std::vector<Value> arguments = EvaluateAll(node.operands);
      return function->second(KeySettings(), arguments);
    }
    if (base::EqualsIgnoreCase(node.name, "DELETED")) return record_.IsDeleted();
    if (base::EqualsIgnoreCase(node.name, "RECNO")) return record_.RecordNumber();
    throw Error(ErrorCode::kProcedureNotFound,
                "An index cannot use the function " + base::ToUpper(node.name) + ".");
  }

  const Record& record_;
};

}  // namespace

Expression::Expression(std::string_view text) {
  TokenStream tokens(text);
  root_ = std::make_shared<const Node>(ParseExpression(tokens));
  // Parsing stops where the expression does, so text left over must be rejected here.
  tokens.ExpectEnd();
}

Value Expression::Evaluate(Runtime& runtime) const {
  return ProgramEvaluator(runtime).Evaluate(*root_);
}

Value Expression::EvaluateKey(const Record& record) const {
  return KeyEvaluator(record).Evaluate(*root_);
}

}  // namespace runtime
