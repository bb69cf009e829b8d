#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "runtime/array.h"
#include "runtime/conversion.h"
#include "runtime/runtime.h"
#include "runtime/statements/statement.h"
#include "support/scripted_screen.h"
#include "util/library.h"

namespace util {

// Calls the routines by name, as an application does.
class RoutineFixture : public testing::Test {
 protected:
  using Value = runtime::Value;

  struct Case {
    std::string expression;
    Value expected;
  };

  RoutineFixture() { BindPortableRoutines(runtime_.library()); }

  Value Evaluate(const std::string& expression) { return runtime::Evaluate(runtime_, expression); }
  void Set(const std::string& name, Value value) {
    runtime_.variables().SetPublic(name, std::move(value));
  }
  void SetArray(const std::string& name, std::vector<Value> elements, int columns = 0) {
    const auto array = std::make_shared<runtime::Array>(std::move(elements));
    if (columns > 0) array->Redimension(array->size() / columns, columns);
    Set(name, array);
  }

  // Evaluates the cases in order.
  void Expect(std::initializer_list<Case> cases) {
    for (const auto& [expression, expected] : cases) {
      SCOPED_TRACE(expression);
      EXPECT_NO_THROW(EXPECT_EQ(Describe(Evaluate(expression)), Describe(expected)));
    }
  }

  support::ScriptedScreen screen_;
  runtime::Runtime runtime_{screen_};

 private:
  static std::string Describe(const Value& value) {
    return std::string(runtime::TypeName(value.type())) + ' ' + runtime::ToText(value);
  }
};

}  // namespace util
