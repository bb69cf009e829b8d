/*
 * Evaluates expressions as program text and compares the printed form of each result, so one table
 * of cases covers parsing, calculation and formatting. SET commands issued in a test change how
 * its later cases behave. The last test instead evaluates key expressions against a hand-made
 * record, which supplies the fields, and there calls with side effects are refused.
 */
#include "runtime/statements/expression.h"

#include "base/ascii.h"
#include "runtime/program_fixture.h"

namespace runtime {
namespace {

class ExpressionTest : public ProgramFixture {
 protected:
  void Expect(std::initializer_list<std::pair<std::string, std::string>> cases) {
    for (const auto& [expression, expected] : cases) {
      SCOPED_TRACE(expression);
      EXPECT_NO_THROW(EXPECT_EQ(TextOf(expression), expected));
    }
  }
};

// Power binds tighter than the sign: -2 ^ 2 is -4, and adding 2 * -3 gives -10. Minus between
// texts moves the left one's trailing blanks to the end. `unknown` has no value and passes because
// AND and IIF skip what they don't need.
TEST_F(ExpressionTest, OperatorsBindAsUsual) {
  Expect({{"1 + 2 * 3 - 4 / 8", "6.5"},
          {"10 - 3 - 2", "5"},
          {"-2 ^ 2 + 2 * -3", "-10"},
          {"-3 % 2", "1"},
          {"NOT 1 = 2 AND .F. OR 2 >= 2", ".T."},
          {"1=1.and.!.t.", ".F."},
          {"'ab  ' - \"c\" + '|'", "abc  |"},
          {"'b' $ 'abc'", ".T."},
          {".F. AND unknown", ".F."},
          {"IIF(1 < 2, 'yes', unknown) && a comment", "yes"}});
}

TEST_F(ExpressionTest, NullSpreadsUnlessTheResultIsCertain) {
  Expect({{"1 + .NULL.", ".NULL."},
          {"NULL = NULL", ".NULL."},
          {".NULL. AND .T.", ".NULL."},
          {".NULL. AND .F.", ".F."},
          {".NULL. OR .T.", ".T."},
          {"UPPER(.NULL.)", ".NULL."},
          {"NVL(.NULL., 3)", "3"},
          {"EMPTY(.NULL.)", ".F."}});
}

TEST_F(ExpressionTest, TextsCompareByPrefixUntilExactIsOn) {
  Expect({{"'abc' = 'ab'", ".T."},
          {"'ab' = 'abc'", ".F."},
          {"'abc' = ''", ".T."},
          {"'abc' == 'ab'", ".F."},
          {"'abc' <> 'ab'", ".F."},
          {"CHR(200) > 'z'", ".T."}});
  // From here on = needs the whole text to match apart from trailing blanks, while == still counts
  // those.
  Do({"SET EXACT ON"});
  Expect({{"'abc' = 'ab'", ".F."}, {"'ab' = 'ab  '", ".T."}, {"'ab' == 'ab '", ".F."}});
}

// STR gives up decimals before it gives up the number: 123.456 has room for one in 5 places, while
// 12345 in 3 places turns to stars. 1.005 must round to 1.01 although its binary value lies
// slightly below.
TEST_F(ExpressionTest, NumbersBecomePlainText) {
  Expect({{"0.1 + 0.2", "0.3"},
          {"10 ^ 20", "100000000000000000000"},
          {"0 * -1", "0"},
          {"STR(2.5)", "         3"},
          {"STR(1.005, 4, 2)", "1.01"},
          {"STR(-0.2, 2)", " 0"},
          {"STR(123.456, 5, 2)", "123.5"},
          {"STR(12345, 3)", "***"},
          {"VAL(' -12.5e3')", "-12.5"},
          {"VAL('x1')", "0"}});
}

// Adding to a date counts days, and taking from a date with a time counts seconds. A day past the
// end of 9999 gives the empty date, which stays empty when added to and sorts first.
TEST_F(ExpressionTest, DatesMoveAndPrint) {
  Expect({{"{^2024/2/28} + 2", "03/01/2024"},
          {"{^2024-03-01} - {^2023-03-01}", "366"},
          {"{^2024/1/1 0:0:10} - 20", "12/31/2023 23:59:50"},
          {"{^9999/12/31} + 1", "  /  /    "},
          {"{} < {^1/1/1} AND EMPTY({/:} + 5)", ".T."},
          {"DTOS({^ 987/6/5})", "09870605"}});
  Do({"SET DATE TO german"});
  Expect({{"CTOD('5.3.2024') + 1", "06.03.2024"}, {"EMPTY(CTOD('30.2.2024'))", ".T."}});
  EXPECT_EQ(Date::FromParts(2024, 3, 3).weekday(), 1);
}

TEST_F(ExpressionTest, BadInputGivesItsError) {
  std::string chain = "1";
  // Long chains and deep nesting must end in an error before recursion uses up the stack.
  for (int i = 0; i < 50'000; ++i) chain += "+1";
  const std::pair<std::string, ErrorCode> cases[] = {
      {"1 +", ErrorCode::kSyntax},
      {"'open", ErrorCode::kSyntax},
      {"{^2023/2/29}", ErrorCode::kSyntax},
      {"1 2", ErrorCode::kSyntax},
      {"1 + 'a'", ErrorCode::kTypeMismatch},
      {"1 = 'a'", ErrorCode::kTypeMismatch},
      {"1 % 0", ErrorCode::kDivisionByZero},
      {"10 ^ 400", ErrorCode::kValueOverflow},
      {"SPACE(2000000000)", ErrorCode::kValueOverflow},
      {"LEN('a', 'b')", ErrorCode::kInvalidArgument},
      {"nothing", ErrorCode::kVariableNotFound},
      {"nothing()", ErrorCode::kProcedureNotFound},
      {std::string(50'000, '(') + "1", ErrorCode::kTooComplex},
      {std::string(50'000, '-') + "1", ErrorCode::kTooComplex},
      {chain, ErrorCode::kTooComplex},
  };
  for (const auto& [expression, code] : cases) {
    EXPECT_EQ(FailureOf("? " + expression), code) << expression.substr(0, 20);
  }
  EXPECT_EQ(screen_.output, "");
}

class OneRecord : public Record {
  std::optional<Value> FieldValue(std::string_view name) const override {
    return base::EqualsIgnoreCase(name, "name") ? std::optional<Value>("Ann") : std::nullopt;
  }
  bool IsDeleted() const override { return true; }
  int RecordNumber() const override { return 7; }
};

TEST(KeyExpression, SeesOneRecordAndCallsNothingWithAnEffect) {
  EXPECT_EQ(Expression("UPPER(t.Name) + STR(RECNO(), 2) + IIF(DELETED(), '*', '')")
                .EvaluateKey(OneRecord())
                .text(),
            "ANN 7*");
  // `m.name` fails although the record has a field called name, which `t.Name` above does reach.
  for (const char* key : {"CreateObject('Empty')", "BindKey('a', 'x')", "m.name", "name.x()"}) {
    EXPECT_THROW(Expression(key).EvaluateKey(OneRecord()), Error) << key;
  }
}

}  // namespace
}  // namespace runtime
