#pragma once

#include <string>
#include <string_view>

#include "runtime/value.h"

namespace runtime {

struct Token {
  enum class Kind { kEnd, kName, kLiteral, kSymbol };

  Kind kind = Kind::kEnd;
  std::string_view text;
  Value value;  // Of a literal.
};

// The tokens of one line, read on demand. The line must outlive the stream. "&&" begins a comment.
// Whatever a method does not find throws ErrorCode::kSyntax.
class TokenStream {
 public:
  explicit TokenStream(std::string_view line) : rest_(line) { Scan(); }

  const Token& Peek() const { return next_; }
  Token Take();
  bool AtEnd() const { return next_.kind == Token::Kind::kEnd; }
  std::string_view Rest() const { return rest_; }

  // `text` is a symbol or a case-blind keyword.
  bool Sees(std::string_view text) const;
  bool Accept(std::string_view text);
  void Expect(std::string_view text);
  std::string ExpectName();
  void ExpectEnd() const;

  // All up to the next blank as it stands, for a file name without quotes.
  std::string TakeWord();

  [[noreturn]] void Fail(std::string_view expected) const;

 private:
  void Scan();

  std::string_view rest_;  // Begins with `next_`.
  Token next_;
};

}  // namespace runtime
