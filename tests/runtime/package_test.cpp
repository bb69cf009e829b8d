/*
 * Plays a loaded package with plain functions of the test itself and checks how the runtime runs
 * them. A test fills the module's export table and then runs the package at `path_`; the runtime's
 * loader callback hands out a copy of that table, so exports must be in place before the run. The
 * functions work on variables, objects and procedures through the API table they receive, and the
 * checks after the run tell what outlives the package.
 */
#include "runtime/packages/package.h"

#include <gtest/gtest.h>

#include <map>

#include "runtime/binding/bind.h"
#include "runtime/packages/package_api.h"
#include "runtime/statements/statement.h"
#include "support/scripted_screen.h"
#include "support/temp_folder.h"

namespace runtime {
namespace {

using Api = const LoaderApi*;
using Exports = std::map<std::string, Module::Function>;

struct LinkedModule : Module {
  Exports exports;

  Function Export(const char* name) const override {
    return exports.contains(name) ? exports.at(name) : nullptr;
  }
};

class PackageTest : public testing::Test {
 protected:
  PackageTest() {
    SetVersion([] { return LOADER_API_VERSION; });
  }

  // Functions of different types are stored as one pointer type and must be cast back to their own
  // type before a call. A lambda fits here as long as it captures nothing.
  void SetVersion(int (*version)()) {
    module_.exports["LoaderApiVersion"] = reinterpret_cast<Module::Function>(version);
  }
  void Export(const std::string& name, void (*code)(Api)) {
    module_.exports[name] = reinterpret_cast<Module::Function>(code);
  }
  void RunMain(void (*code)(Api)) {
    Export("LoaderMain", code);
    RunPackage(runtime_, path_);
  }

  support::TempFolder folder_;
  // The file is empty and just has to exist; the code comes from `module_`.
  std::string path_ = folder_.Write("league.APP", "");
  LinkedModule module_;
  support::ScriptedScreen screen_;
  Runtime runtime_{screen_,
                   [this](const std::string&) { return std::make_unique<LinkedModule>(module_); }};
};

TEST_F(PackageTest, ExchangesValuesWithTheLibrary) {
  Bind(runtime_.library(), "Fill", [](Array& list, std::string& text) {
    list.Redimension(2);
    list.at(2) = text;
    text = "filled";
  });
  RunMain([](Api api) {
    LoaderValue* arguments[] = {api->logical(api, 0), api->bytes(api, "a\0b", 3)};
    // Both arguments go by reference: the .F. becomes an array of two and the text becomes
    // "filled". The array's second element keeps all 3 bytes, since the zero byte doesn't end it.
    EXPECT_TRUE(api->is_true(api, api->call(api, "fill", arguments, 2)));
    EXPECT_STREQ(api->to_text(api, arguments[1], nullptr), "filled");

    LoaderValue* second = api->number(api, 2);
    std::size_t length = 0;
    api->to_text(api, api->get_member(api, arguments[0], nullptr, &second, 1), &length);
    EXPECT_EQ(length, 3U);

    LoaderValue* object = api->create(api, "Empty", nullptr, 0);
    api->set_public(api, "o", object);
    api->execute(api, "AddProperty(o, 'day', {^2024/3/5})");
    EXPECT_EQ(api->type_of(api, api->get_member(api, object, "DAY", nullptr, 0)), LOADER_DATE);
    api->set_member(api, object, "day", nullptr, 0, second);
    api->set_variable(api, "mine", second);
  });
  EXPECT_EQ(Evaluate(runtime_, "o.day").number(), 2);
  EXPECT_EQ(runtime_.variables().Find("mine"), nullptr);
}

TEST_F(PackageTest, ItsCodeIsCallableOnlyWhileItIsLoaded) {
  Export("die", [](Api api) { api->execute(api, "? 'dying'"); });
  RunMain([](Api api) {
    const LoaderProcedure twice = [](Api inner, void*, LoaderValue** arguments, int) {
      LoaderValue* doubled = inner->number(inner, 2 * inner->to_number(inner, arguments[0]));
      inner->assign(inner, arguments[0], doubled);
      return doubled;
    };
    api->define_procedure(api, "Abs", twice, nullptr);
    api->set_public(api, "oApp", api->create(api, "Empty", nullptr, 0));
    api->define_method(api, api->get_variable(api, "oApp"), "Twice", twice, nullptr);
    api->execute(api, "n = -1");
    // While loaded, the package's Abs hides the built-in one. ABS(@n) doubles n from -1 to -2 and
    // returns -2, and Twice makes that -4, so the line prints -4 and then -2.
    api->execute(api, "? oApp.Twice(ABS(@n)), n");
    api->execute(api, "DO DIE");
    api->execute(api, "SetErrorHandler('die')");
  });
  EXPECT_EQ(screen_.output, "\n-4 -2\ndying");
  EXPECT_EQ(Evaluate(runtime_, "ABS(-1)").number(), 1);
  EXPECT_FALSE(runtime_.library().HasProcedure("die"));
  // oApp is public and still exists, but its method went with the package, as did the error
  // handler.
  EXPECT_THROW(Evaluate(runtime_, "oApp.Twice(1)"), Error);
  EXPECT_EQ(runtime_.SetErrorHandler(nullptr), nullptr);
}

TEST_F(PackageTest, AnUnhandledErrorStopsItsWorkAndReachesTheCaller) {
  Export("InstallUpdate", [](Api api) {
    LoaderValue* yes = api->logical(api, 1);
    // With no handler the error marks the work as failed, and setting the variable afterwards has
    // no effect: `result` stays false, and the caller gets the error as an exception.
    EXPECT_FALSE(api->execute(api, "USE missing"));
    EXPECT_TRUE(api->failed(api));
    api->set_variable(api, "result", yes);
  });
  runtime_.variables().SetPublic("result", false);
  EXPECT_THROW(RunPackageProcedure(runtime_, path_, "InstallUpdate"), Error);
  EXPECT_FALSE(runtime_.variables().IsTrue("result"));
}

TEST_F(PackageTest, ErrorsGoToTheHandlerUnlessItCatchesThem) {
  std::vector<std::string> reported;
  runtime_.SetErrorHandler([&](const ErrorReport& report) {
    reported.push_back(report.program + ": " + report.statement);
    return report.statement == "last" ? ErrorAction::kAbort : ErrorAction::kIgnore;
  });
  // The division is caught and isn't reported. Using the released value fails too; ignoring that
  // gives a null result and the code goes on, while the abort on `last` keeps the final line from
  // printing and ends in Quit.
  const auto main = [](Api api) {
    api->begin_try(api);
    api->evaluate(api, "1 / 0");
    const char* message = nullptr;
    EXPECT_EQ(api->end_try(api, &message), 105);
    EXPECT_STREQ(message, "Division by zero.");

    LoaderValue* gone = api->number(api, 1);
    api->release(api, gone);
    EXPECT_EQ(api->call(api, "ABS", &gone, 1), nullptr);
    api->execute(api, "last");
    api->execute(api, "? 'too late'");
  };
  EXPECT_THROW(RunMain(main), Quit);
  EXPECT_EQ(reported, (std::vector<std::string>{"LEAGUE: ABS", "LEAGUE: last"}));
  EXPECT_TRUE(screen_.ended);
  EXPECT_EQ(screen_.output, "");
}

TEST_F(PackageTest, RefusesWhatItCannotRun) {
  Export("LoaderMain", [](Api api) { api->execute(api, "? 'ran'"); });
  Execute(runtime_, "DO '" + folder_.Path("league") + "'");
  EXPECT_THROW(RunPackage(runtime_, folder_.Path("other.app")), Error);
  EXPECT_THROW(RunPackageProcedure(runtime_, path_, "AppVer"), Error);
  // Each run loads the module anew, so a changed export counts from the next run on. The single
  // "ran" at the end shows that the refused runs didn't reach LoaderMain.
  SetVersion([] { return LOADER_API_VERSION + 1; });
  EXPECT_THROW(RunPackage(runtime_, path_), Error);
  module_.exports.erase("LoaderApiVersion");
  EXPECT_THROW(RunPackage(runtime_, path_), Error);
  EXPECT_EQ(screen_.output, "\nran");
}

}  // namespace
}  // namespace runtime
