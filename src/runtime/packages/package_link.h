#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/object.h"
#include "runtime/packages/package_api.h"
#include "runtime/runtime.h"

struct LoaderValue {
  runtime::Value value;
  std::string text;  // What `to_text` made of a value that is no text.
  int depth = 0;     // How many calls into the package were under way when it was made.
};

namespace runtime {

// The launcher's end of the C interface for one loaded package: it owns the package's handles and
// procedures, and sees to it that no exception passes through the package's code.
class PackageLink : public std::enable_shared_from_this<PackageLink> {
 public:
  explicit PackageLink(Runtime& runtime);
  PackageLink(const PackageLink&) = delete;
  PackageLink& operator=(const PackageLink&) = delete;
  ~PackageLink();

  static PackageLink& Of(const LoaderApi* api);
  Runtime& runtime() const { return runtime_; }

  // Into the package. The result throws the error that the package left pending, and fails cleanly
  // when it is called after the package has gone.
  using Code = std::function<LoaderValue*(const LoaderApi*, LoaderValue** arguments, int count)>;
  Procedure Wrap(Code code);
  // Puts a wrapped procedure into the library for as long as this object lives.
  void Define(const std::string& name, Procedure procedure);

  // Out of the package: runs `action` as one statement; false when it failed.
  bool Guard(std::string_view statement, const std::function<void()>& action) noexcept;
  void BeginTry();
  int EndTry(const char** message);
  bool failed() const { return pending_ != nullptr; }

  LoaderValue* NewHandle(Value value);
  void Release(LoaderValue* handle) { handles_.erase(handle); }
  // Throws ErrorCode::kInvalidArgument for a handle that is not alive.
  LoaderValue& Checked(LoaderValue* handle) const;
  Value ValueOf(LoaderValue* handle) const;

 private:
  struct Table : LoaderApi {
    PackageLink* link;
  };

  Value Enter(const Code& code, Arguments arguments);

  Runtime& runtime_;
  Table table_;
  std::map<LoaderValue*, std::unique_ptr<LoaderValue>> handles_;
  NameMap<Library::Routine> hidden_procedures_;  // Empty where the name was free.
  int depth_ = 0;
  std::exception_ptr pending_;
  std::string caught_message_;
  std::vector<ErrorHandler> suspended_handlers_;  // One for each open `begin_try`.
};

// The functions of the C interface (api_functions.cpp).
LoaderApi ApiFunctions();

}  // namespace runtime
