#pragma once

#include <string>
#include <string_view>

#include "runtime/object.h"
#include "runtime/runtime.h"

namespace util {

// Stands in for the object in its property `oDecorated`: a member that the decorator lacks is
// read, written or called in that object. Members added to the decorator take precedence.
class Decorator : public runtime::Object {
 public:
  Decorator() : Decorator("oDecorated") {}

  void Init(const runtime::Value& decorated);

  std::string ClassName() const override { return "Decorator"; }
  bool HasProperty(std::string_view name) const override;
  runtime::Value GetProperty(std::string_view name) override;
  void SetProperty(std::string_view name, const runtime::Value& value) override;
  runtime::Value GetElement(std::string_view name, runtime::Arguments subscripts) override;
  void SetElement(std::string_view name, runtime::Arguments subscripts,
                  const runtime::Value& value) override;
  bool HasMethod(std::string_view name) const override;
  runtime::Value CallMethod(std::string_view name, runtime::Arguments arguments) override;

 protected:
  // Forwards to the object in the property `target`.
  explicit Decorator(std::string target);

 private:
  class Forwarding;

  std::string target_;
  mutable int depth_ = 0;
};

// Stands in for a record: the fields copied into `oRecord` serve as the object's own properties.
class RecordDecorator : public Decorator {
 public:
  explicit RecordDecorator(runtime::Runtime& runtime);

  std::string ClassName() const override { return "RecordDecorator"; }

  // From and to the current record of the selected table.
  void Scatter();
  void Gather();

 private:
  runtime::Runtime& runtime_;
};

}  // namespace util
