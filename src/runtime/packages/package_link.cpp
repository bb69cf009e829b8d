#include "runtime/packages/package_link.h"

#include <utility>

#include "base/scope_guard.h"
#include "runtime/tables/data_environments.h"

namespace runtime {

PackageLink::PackageLink(Runtime& runtime) : runtime_(runtime), table_{ApiFunctions(), this} {}

PackageLink::~PackageLink() {
  for (auto& [name, hidden] : hidden_procedures_) {
    if (hidden) {
      runtime_.library().AddProcedure(name, std::move(hidden));
    } else {
      runtime_.library().RemoveProcedure(name);
    }
  }
}

PackageLink& PackageLink::Of(const LoaderApi* api) { return *static_cast<const Table*>(api)->link; }

Procedure PackageLink::Wrap(Code code) {
  return [weak = weak_from_this(), code = std::move(code)](Arguments arguments) {
    if (const std::shared_ptr<PackageLink> link = weak.lock()) return link->Enter(code, arguments);
    throw Error(ErrorCode::kProcedureNotFound, "The package with this procedure has ended.");
  };
}

void PackageLink::Define(const std::string& name, Procedure procedure) {
  RequireValidName(name);
  Library& library = runtime_.library();
  hidden_procedures_.try_emplace(
      name, library.HasProcedure(name) ? library.ProcedureNamed(name) : nullptr);
  library.AddProcedure(
      name, [name, procedure = std::move(procedure)](Runtime& runtime, Arguments arguments) {
        const ProgramScope scope(runtime, name);
        return procedure(arguments);
      });
}

Value PackageLink::Enter(const Code& code, Arguments arguments) {
  const base::ScopedValue deeper(depth_, depth_ + 1);
  const base::ScopeExit clean_up([this, open_tries = suspended_handlers_.size()] {
    std::erase_if(handles_, [&](const auto& handle) { return handle.second->depth >= depth_; });
    while (suspended_handlers_.size() > open_tries) EndTry(nullptr);
  });

  std::vector<LoaderValue*> handles;
  for (const Value& argument : arguments) handles.push_back(NewHandle(argument));
  LoaderValue* result = code(&table_, handles.data(), static_cast<int>(handles.size()));
  if (pending_) std::rethrow_exception(std::exchange(pending_, nullptr));

  for (std::size_t i = 0; i < handles.size(); ++i) {
    if (handles_.contains(handles[i])) arguments[i] = handles[i]->value;
  }
  return ValueOf(result);
}

bool PackageLink::Guard(std::string_view statement, const std::function<void()>& action) noexcept {
  if (pending_) return false;
  try {
    return runtime_.Attempt(statement, action, 0);
  } catch (const Quit&) {
    // The package might never return of its own accord.
    pending_ = std::current_exception();
    runtime_.tables().Current().CloseAll();
    runtime_.screen().EndProgram();
  } catch (...) {
    pending_ = std::current_exception();
  }
  return false;
}

void PackageLink::BeginTry() { suspended_handlers_.push_back(runtime_.SetErrorHandler(nullptr)); }

int PackageLink::EndTry(const char** message) {
  if (!suspended_handlers_.empty()) {
    runtime_.SetErrorHandler(std::move(suspended_handlers_.back()));
    suspended_handlers_.pop_back();
  }
  int number = 0;
  caught_message_.clear();
  try {
    if (pending_) std::rethrow_exception(pending_);
  } catch (const std::exception& failure) {
    number = ErrorNumber(failure);
    caught_message_ = failure.what();
    pending_ = nullptr;
  } catch (const Quit&) {
    number = static_cast<int>(ErrorCode::kGeneral);  // It stays pending.
  }
  if (message != nullptr) *message = caught_message_.c_str();
  return number;
}

LoaderValue* PackageLink::NewHandle(Value value) {
  auto owned =
      std::make_unique<LoaderValue>(LoaderValue{.value = std::move(value), .depth = depth_});
  LoaderValue* handle = owned.get();
  handles_.emplace(handle, std::move(owned));
  return handle;
}

LoaderValue& PackageLink::Checked(LoaderValue* handle) const {
  if (handles_.contains(handle)) return *handle;
  throw Error(ErrorCode::kInvalidArgument, "The package used a value that no longer exists.");
}

Value PackageLink::ValueOf(LoaderValue* handle) const {
  return handle == nullptr ? Value::Null() : Checked(handle).value;
}

}  // namespace runtime
