#include <algorithm>
#include <span>

#include "runtime/array.h"
#include "runtime/conversion.h"
#include "runtime/packages/package_link.h"
#include "runtime/statements/statement.h"

namespace runtime {
namespace {

using Api = const LoaderApi*;
using Handle = LoaderValue*;
using Name = const char*;

static_assert(static_cast<int>(Value::Type::kObject) == LOADER_OBJECT);

std::string TextOf(const char* text) { return text != nullptr ? text : ""; }

// `what` is shown as the failing statement. Returns whether `action(link)` succeeded.
template <typename Action>
int Do(Api api, Name what, Action action) {
  PackageLink& link = PackageLink::Of(api);
  return link.Guard(TextOf(what), [&] { action(link); }) ? 1 : 0;
}

// Returns what `action(link)` gives, or `fallback` when it fails.
template <typename T, typename Action>
T Get(Api api, Name what, T fallback, Action action) {
  Do(api, what, [&](PackageLink& link) { fallback = action(link); });
  return fallback;
}

template <typename Action>
Handle Make(Api api, Name what, Action action) {
  return Get(api, what, Handle(), [&](PackageLink& link) { return link.NewHandle(action(link)); });
}

// Calls `procedure` with the values of the handles, and stores into them what it changed.
Value Pass(PackageLink& link, Handle* handles, int count, const Procedure& procedure) {
  const std::span list(handles, static_cast<std::size_t>(std::max(count, 0)));
  std::vector<Value> values;
  for (Handle handle : list) values.push_back(link.ValueOf(handle));
  Value result = procedure(values);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] != nullptr && link.ValueOf(list[i]) != values[i]) list[i]->value = values[i];
  }
  return result;
}

Procedure Callback(PackageLink& link, LoaderProcedure code, void* data) {
  if (code == nullptr) throw Error(ErrorCode::kInvalidArgument, "The procedure is missing.");
  return link.Wrap([code, data](Api api, Handle* arguments, int count) {
    return code(api, data, arguments, count);
  });
}

void SetValueMakers(LoaderApi& table) {
  table.logical = [](Api api, int truth) {
    return Make(api, "logical", [&](PackageLink&) { return truth != 0; });
  };
  table.number = [](Api api, double number) {
    return Make(api, "number", [&](PackageLink&) { return number; });
  };
  table.text = [](Api api, const char* text) {
    return Make(api, "text", [&](PackageLink&) { return TextOf(text); });
  };
  table.bytes = [](Api api, const char* bytes, size_t length) {
    return Make(api, "bytes", [&](PackageLink&) { return std::string_view(bytes, length); });
  };
  table.array = [](Api api, int rows, int columns) {
    return Make(api, "array", [&](PackageLink&) { return std::make_shared<Array>(rows, columns); });
  };
  table.release = [](Api api, Handle value) { PackageLink::Of(api).Release(value); };
}

const std::string& TextBehind(PackageLink& link, Handle value) {
  LoaderValue& handle = link.Checked(value != nullptr ? value : link.NewHandle(Value::Null()));
  if (handle.value.is_text()) return handle.value.text();
  std::string text = ToText(handle.value, link.runtime().settings());
  if (text != handle.text) handle.text = std::move(text);  // Else an earlier result stays valid.
  return handle.text;
}

void SetValueReaders(LoaderApi& table) {
  table.type_of = [](Api api, Handle value) {
    return Get(api, "type_of", LOADER_NULL, [&](PackageLink& link) {
      return static_cast<LoaderType>(link.ValueOf(value).type());
    });
  };
  table.is_true = [](Api api, Handle value) {
    return Get(api, "is_true", 0, [&](PackageLink& link) { return link.ValueOf(value).is_true(); });
  };
  table.to_number = [](Api api, Handle value) {
    if (value == nullptr) return 0.0;  // The failure that gave it has been reported.
    return Get(api, "to_number", 0.0,
               [&](PackageLink& link) { return link.ValueOf(value).number(); });
  };
  table.to_text = [](Api api, Handle value, size_t* length) {
    const std::string_view text = Get(api, "to_text", std::string_view(""), [&](PackageLink& link) {
      return std::string_view(TextBehind(link, value));
    });
    if (length != nullptr) *length = text.size();
    return text.data();
  };
  table.assign = [](Api api, Handle target, Handle value) {
    return Do(api, "assign",
              [&](PackageLink& link) { link.Checked(target).value = link.ValueOf(value); });
  };
}

// What a call by name does, given the link, the name and the arguments.
template <typename Action>
Handle CallWith(Api api, Name name, Handle* arguments, int count, Action action) {
  return Make(api, name, [&](PackageLink& link) {
    return Pass(link, arguments, count,
                [&](Arguments values) -> Value { return action(link, TextOf(name), values); });
  });
}

void SetLibraryFunctions(LoaderApi& table) {
  table.call = [](Api api, Name procedure, Handle* arguments, int count) {
    return CallWith(api, procedure, arguments, count,
                    [](PackageLink& link, const std::string& name, Arguments values) {
                      return link.runtime().Call(name, values);
                    });
  };
  table.create = [](Api api, Name class_name, Handle* arguments, int count) {
    return CallWith(api, class_name, arguments, count,
                    [](PackageLink& link, const std::string& name, Arguments values) {
                      return link.runtime().CreateObject(name, values);
                    });
  };
  table.define_procedure = [](Api api, Name name, LoaderProcedure code, void* data) {
    return Do(api, name,
              [&](PackageLink& link) { link.Define(TextOf(name), Callback(link, code, data)); });
  };
}

Value ReadMember(const Value& owner, const std::string& name, Arguments subscripts) {
  if (name.empty()) return owner.array()->at(subscripts);
  if (subscripts.empty()) return owner.object()->GetProperty(name);
  return owner.object()->GetElement(name, subscripts);
}

void WriteMember(const Value& owner, const std::string& name, Arguments subscripts,
                 const Value& value) {
  if (name.empty()) {
    owner.array()->at(subscripts) = value;
  } else if (subscripts.empty()) {
    owner.object()->SetProperty(name, value);
  } else {
    owner.object()->SetElement(name, subscripts, value);
  }
}

void SetMemberFunctions(LoaderApi& table) {
  table.get_member = [](Api api, Handle owner, Name member, Handle* subscripts, int count) {
    return CallWith(api, member, subscripts, count,
                    [&](PackageLink& link, const std::string& name, Arguments values) {
                      return ReadMember(link.ValueOf(owner), name, values);
                    });
  };
  table.set_member = [](Api api, Handle owner, Name member, Handle* subscripts, int count,
                        Handle value) {
    return Do(api, member, [&](PackageLink& link) {
      Pass(link, subscripts, count, [&](Arguments values) {
        WriteMember(link.ValueOf(owner), TextOf(member), values, link.ValueOf(value));
        return Value();
      });
    });
  };
  table.call_method = [](Api api, Handle object, Name method, Handle* arguments, int count) {
    return CallWith(api, method, arguments, count,
                    [&](PackageLink& link, const std::string& name, Arguments values) {
                      return link.ValueOf(object).object()->CallMethod(name, values);
                    });
  };
  table.define_method = [](Api api, Handle object, Name name, LoaderProcedure code, void* data) {
    return Do(api, name, [&](PackageLink& link) {
      link.ValueOf(object).object()->AddMethod(TextOf(name), Callback(link, code, data));
    });
  };
}

void SetVariableFunctions(LoaderApi& table) {
  table.has_variable = [](Api api, Name name) {
    return Get(api, name, 0, [&](PackageLink& link) {
      return link.runtime().variables().Find(TextOf(name)) != nullptr;
    });
  };
  table.get_variable = [](Api api, Name name) {
    return Make(api, name,
                [&](PackageLink& link) { return link.runtime().variables().Get(TextOf(name)); });
  };
  table.set_variable = [](Api api, Name name, Handle value) {
    return Do(api, name, [&](PackageLink& link) {
      link.runtime().variables().Assign(TextOf(name), link.ValueOf(value));
    });
  };
  table.set_public = [](Api api, Name name, Handle value) {
    return Do(api, name, [&](PackageLink& link) {
      link.runtime().variables().SetPublic(TextOf(name), link.ValueOf(value));
    });
  };
}

void SetStatementFunctions(LoaderApi& table) {
  table.execute = [](Api api, const char* text) {
    return Do(api, text, [&](PackageLink& link) { Execute(link.runtime(), TextOf(text)); });
  };
  table.evaluate = [](Api api, const char* text) {
    return Make(api, text,
                [&](PackageLink& link) { return Evaluate(link.runtime(), TextOf(text)); });
  };
  table.begin_try = [](Api api) { PackageLink::Of(api).BeginTry(); };
  table.end_try = [](Api api, const char** message) {
    return PackageLink::Of(api).EndTry(message);
  };
  table.failed = [](Api api) { return PackageLink::Of(api).failed() ? 1 : 0; };
}

}  // namespace

LoaderApi ApiFunctions() {
  LoaderApi table{.version = LOADER_API_VERSION};
  SetValueMakers(table);
  SetValueReaders(table);
  SetLibraryFunctions(table);
  SetMemberFunctions(table);
  SetVariableFunctions(table);
  SetStatementFunctions(table);
  return table;
}

}  // namespace runtime
