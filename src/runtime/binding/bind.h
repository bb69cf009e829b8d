#pragma once

// Puts a typed C++ function into the library under a name:
//
//   Bind(library, "Reverse", &Reverse);
//   Bind(library, "Delay", [](double seconds) { ... });
//
// A parameter of type ...                    receives
//   Runtime&, const Settings&, Screen&       the run time or that part of it, and takes no argument
//   bool, double, an integer type,           the argument; one of another type is an error, and a
//   std::string, std::string_view, Date,     missing one counts as false
//   DateTime, Value, const Array&,
//   Object&, ObjectPtr, a bound class&
//   std::optional<T>                         nothing when the argument is missing or no T
//   Value&, std::string&, double&, int&      the argument by reference
//   Array&                                   the caller's array; any other argument becomes one
//   std::vector<T>, std::span<const T>,      all remaining arguments
//   Arguments
//
// A result may be anything that makes a Value. `void` gives true, an empty std::optional null, and
// a std::vector an array. C++ default arguments are not seen: use std::optional or a lambda.

#include "runtime/binding/invoke.h"
#include "runtime/runtime.h"

namespace runtime {

struct RuntimeContext {
  Runtime& runtime;

  Runtime& Supply(std::type_identity<Runtime&>) const { return runtime; }
  const Settings& Supply(std::type_identity<const Settings&>) const { return runtime.settings(); }
  Screen& Supply(std::type_identity<Screen&>) const { return runtime.screen(); }
};

// Whether a call is a program of its own, with a line in the call stack and private variables.
enum class Scope { kOwn, kCallers };

template <typename F>
void Bind(Library& library, std::string_view name, const F& function, Scope scope = Scope::kOwn) {
  library.AddProcedure(
      name, [function, scope, program = std::string(name)](Runtime& runtime, Arguments arguments) {
        std::optional<ProgramScope> own_scope;
        if (scope == Scope::kOwn) own_scope.emplace(runtime, program);
        return Invoke(function, RuntimeContext{runtime}, arguments);
      });
}

}  // namespace runtime
