#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "runtime/conversion.h"
#include "runtime/runtime.h"
#include "runtime/statements/statement.h"
#include "support/scripted_screen.h"

namespace runtime {

class ProgramFixture : public testing::Test {
 protected:
  void Do(std::initializer_list<std::string> statements) {
    for (const std::string& statement : statements) Execute(runtime_, statement);
  }

  std::string TextOf(const std::string& expression) {
    return ToText(Evaluate(runtime_, expression), runtime_.settings());
  }

  // Nothing when the statement succeeds.
  std::optional<ErrorCode> FailureOf(const std::string& statement) {
    try {
      Execute(runtime_, statement);
    } catch (const Error& error) {
      return error.code();
    }
    return std::nullopt;
  }

  support::ScriptedScreen screen_;
  Runtime runtime_{screen_};
};

}  // namespace runtime
