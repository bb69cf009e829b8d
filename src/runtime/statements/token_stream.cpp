/*
 * Cuts a line into tokens, keeping one token of lookahead. Scan skips blanks and reads the token
 * at the front of the remaining text without removing it; Take removes it and scans again. The
 * other readers build on that: Sees looks, Accept takes on a match, and Expect throws without one.
 * Token texts are views into the line and are not copied.
 */
#include "runtime/statements/token_stream.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/ascii.h"
#include "runtime/conversion.h"
#include "runtime/error.h"
#include "runtime/names.h"

namespace runtime {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
// These are tried before a single character is taken, so "<=" does not become "<" and "=".
constexpr std::array<std::string_view, 10> kLongSymbols = {
    ".AND.", ".NOT.", ".OR.", "==", "!=", "<>", "<=", ">=", "->", "??"};

std::size_t RunEnd(std::string_view text, std::size_t from, bool (*belongs)(char)) {
  while (from < text.size() && belongs(text[from])) ++from;
  return from;
}

Token Literal(std::string_view text, Value value) {
  return {.kind = Token::Kind::kLiteral, .text = text, .value = std::move(value)};
}

std::optional<Token> ScanNumber(std::string_view text) {
  std::size_t end = RunEnd(text, 0, base::IsDigit);
  // A point belongs to the number only if a digit follows. "3.AND." therefore gives 3 and leaves
  // ".AND." whole, while ".5" is read as one number.
  if (end + 1 < text.size() && text[end] == '.' && base::IsDigit(text[end + 1])) {
    end = RunEnd(text, end + 1, base::IsDigit);
  }
  const std::optional<double> number = ParseNumber(text.substr(0, end));
  // Text that does not begin with a number ends here, and the next scanner is tried.
  if (!number) return std::nullopt;
  return Literal(text.substr(0, end), *number);
}

std::optional<Token> ScanEnclosed(std::string_view text) {
  const char opening = text.front();
  if (opening != '"' && opening != '\'' && opening != '{') return std::nullopt;
  // There is no escape character: a text ends at the first quote of the kind that opened it, so it
  // can contain only the other kind.
  const std::size_t closing = text.find(opening == '{' ? '}' : opening, 1);
  if (closing == std::string_view::npos) return std::nullopt;

  const std::string_view whole = text.substr(0, closing + 1);
  // The token's text keeps the quotes, because Take removes exactly that many characters from the
  // line. The value leaves them out.
  if (opening != '{') return Literal(whole, text.substr(1, closing - 1));
  if (std::optional<Value> date = ParseDateLiteral(whole)) return Literal(whole, *date);
  // Braces around something that is no date give no literal, and ScanToken then returns "{" as a
  // symbol.
  return std::nullopt;
}

std::optional<Token> ScanConstant(std::string_view text) {
  if (base::StartsWithIgnoreCase(text, ".T.")) return Literal(text.substr(0, 3), true);
  if (base::StartsWithIgnoreCase(text, ".F.")) return Literal(text.substr(0, 3), false);
  if (base::StartsWithIgnoreCase(text, ".NULL.")) return Literal(text.substr(0, 6), Value::Null());
  return std::nullopt;
}

// Never fails: what is nothing else is a symbol, which the parser then refuses.
Token ScanToken(std::string_view text) {
  // The default token is of kind kEnd with an empty text, so taking it removes nothing and the
  // stream stays at its end.
  if (text.empty() || text.starts_with("&&")) return {};
  if (IsNameStart(text.front())) {
    return {.kind = Token::Kind::kName, .text = text.substr(0, RunEnd(text, 0, IsNameCharacter))};
  }
  for (const auto scan : {ScanNumber, ScanEnclosed, ScanConstant}) {
    if (std::optional<Token> literal = scan(text)) return *literal;
  }
  const auto symbol = std::find_if(kLongSymbols.begin(), kLongSymbols.end(), [&](auto candidate) {
    return base::StartsWithIgnoreCase(text, candidate);
  });
  // A symbol has at least one character, so each Take before the end moves forward.
  return {.kind = Token::Kind::kSymbol,
          .text = text.substr(0, symbol == kLongSymbols.end() ? 1 : symbol->size())};
}

}  // namespace

Token TokenStream::Take() {
  Token taken = std::move(next_);
  rest_.remove_prefix(taken.text.size());
  Scan();
  return taken;
}

bool TokenStream::Sees(std::string_view text) const {
  // The text of a quoted literal includes its quotes, so "IN" in quotes is not mistaken for the
  // keyword.
  return base::EqualsIgnoreCase(next_.text, text);
}

bool TokenStream::Accept(std::string_view text) {
  if (!Sees(text)) return false;
  Take();
  return true;
}

void TokenStream::Expect(std::string_view text) {
  if (!Accept(text)) Fail("\"" + std::string(text) + "\"");
}

std::string TokenStream::ExpectName() {
  if (next_.kind != Token::Kind::kName) Fail("a name");
  return std::string(Take().text);
}

void TokenStream::ExpectEnd() const {
  if (!AtEnd()) Fail("the end of the line");
}

std::string TokenStream::TakeWord() {
  if (AtEnd()) Fail("a name");
  // The word is cut from the line itself, which works because `rest_` still begins with the token
  // last scanned. A path that would scan as many tokens is thus taken whole.
  const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
  rest_.remove_prefix(word.size());
  Scan();
  return std::string(word);
}

void TokenStream::Fail(std::string_view expected) const {
  constexpr std::size_t kShown = 40;
  // At most 40 characters of the remaining line are shown.
  const std::string place = AtEnd() ? "at the end" : "at " + std::string(rest_.substr(0, kShown));
  throw Error(ErrorCode::kSyntax, "Syntax error: expected " + std::string(expected) + " " + place);
}

void TokenStream::Scan() {
  // Blanks are removed before scanning so that `rest_` and `next_` begin at the same character.
  // Take, TakeWord and Fail rely on this, so any change to `rest_` must be followed by Scan.
  rest_ = base::TrimLeft(rest_, kBlanks);
  next_ = ScanToken(rest_);
}

}  // namespace runtime
