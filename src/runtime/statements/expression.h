#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/value.h"

namespace runtime {

class Runtime;
struct Node;

// What an index key or filter may see of the record for which it is computed.
class Record {
 public:
  virtual ~Record() = default;

  // Nothing when the table has no field of this (case-blind) name.
  virtual std::optional<Value> FieldValue(std::string_view name) const = 0;
  virtual bool IsDeleted() const = 0;
  virtual int RecordNumber() const = 0;
};

// A parsed expression; docs/statements.md has the grammar. Copies are cheap.
class Expression {
 public:
  // Throws ErrorCode::kSyntax.
  explicit Expression(std::string_view text);

  // Over the variables, the fields of the open tables and everything in the library.
  Value Evaluate(Runtime& runtime) const;

  // Over one record's fields, DELETED(), RECNO() and the built-in functions that only compute.
  // Keys come from files, so nothing else is within their reach, nor do the settings count.
  Value EvaluateKey(const Record& record) const;

 private:
  std::shared_ptr<const Node> root_;
};

}  // namespace runtime
