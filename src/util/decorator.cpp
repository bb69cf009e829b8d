/*
 * Sends the use of a property, element or method to a wrapped object when the decorator has no
 * such member itself. The overrides for member access first build a Forwarding, which makes that
 * choice, then call either the target or the base class. The target is looked up in a property at
 * each access, so storing another object there redirects later ones. RecordDecorator builds on
 * this: Scatter puts a copy of the current record there, and Gather writes it back.
 */
#include "util/decorator.h"

#include "base/scope_guard.h"
#include "runtime/tables/data_environments.h"

namespace util {

using runtime::Arguments;
using runtime::Value;

// One access to a member: true when it belongs to the wrapped object, which this then leads to.
class Decorator::Forwarding {
 public:
  Forwarding(const Decorator& from, std::string_view member)
      : depth_(from.depth_, from.depth_ + 1) {
    constexpr int kMaxDepth = 32;
    // A chain of targets that leads back here would recurse without end. The depth is raised while
    // a Forwarding lives, which spans the forwarded call, so the 33rd nested access throws.
    if (from.depth_ > kMaxDepth) {
      throw runtime::Error(runtime::ErrorCode::kTooComplex, "The decorator wraps itself.");
    }
    // The qualified calls bypass the overrides, which would build another Forwarding and recurse.
    if (from.Object::HasProperty(member) || from.Object::HasMethod(member)) return;
    // With no object there, the target stays null and the base class deals with the unknown
    // member.
    if (const Value& target = from.OwnProperty(from.target_); target.is_object()) {
      target_ = target.object();
    }
  }

  explicit operator bool() const { return target_ != nullptr; }
  runtime::Object* operator->() const { return target_.get(); }

 private:
  base::ScopedValue<int> depth_;
  // Shares ownership, so the object outlives a forwarded call that replaces the property.
  runtime::ObjectPtr target_;
};

Decorator::Decorator(std::string target) : target_(std::move(target)) {
  AddProperty("oDecorated", Value::Null());
  // Must exist from the start: a property that the decorator lacks would be forwarded instead of
  // set here.
  AddProperty(target_, Value::Null());
  AddMethod("Init", [this](Arguments arguments) {
    if (!arguments.empty()) Init(arguments.front());
    return true;
  });
}

void Decorator::Init(const Value& decorated) {
  // Anything but an object is stored as null, which turns forwarding off.
  Object::SetProperty("oDecorated", decorated.is_object() ? decorated : Value::Null());
}

bool Decorator::HasProperty(std::string_view name) const {
  const Forwarding target(*this, name);
  return target ? target->HasProperty(name) : Object::HasProperty(name);
}

Value Decorator::GetProperty(std::string_view name) {
  const Forwarding target(*this, name);
  return target ? target->GetProperty(name) : Object::GetProperty(name);
}

void Decorator::SetProperty(std::string_view name, const Value& value) {
  const Forwarding target(*this, name);
  target ? target->SetProperty(name, value) : Object::SetProperty(name, value);
}

Value Decorator::GetElement(std::string_view name, Arguments subscripts) {
  const Forwarding target(*this, name);
  return target ? target->GetElement(name, subscripts) : Object::GetElement(name, subscripts);
}

void Decorator::SetElement(std::string_view name, Arguments subscripts, const Value& value) {
  const Forwarding target(*this, name);
  target ? target->SetElement(name, subscripts, value)
         : Object::SetElement(name, subscripts, value);
}

bool Decorator::HasMethod(std::string_view name) const {
  const Forwarding target(*this, name);
  return target ? target->HasMethod(name) : Object::HasMethod(name);
}

Value Decorator::CallMethod(std::string_view name, Arguments arguments) {
  const Forwarding target(*this, name);
  return target ? target->CallMethod(name, arguments) : Object::CallMethod(name, arguments);
}

RecordDecorator::RecordDecorator(runtime::Runtime& runtime)
    : Decorator("oRecord"), runtime_(runtime) {
  AddMethod("Scatter", [this](Arguments) {
    Scatter();
    return true;
  });
  AddMethod("Gather", [this](Arguments) {
    Gather();
    return true;
  });
}

void RecordDecorator::Scatter() {
  const runtime::WorkArea& area = runtime_.tables().Current().Current();
  // A new object each time, so a record that someone kept from an earlier call does not change.
  const auto record = std::make_shared<runtime::Object>();
  for (const runtime::Field& field : area.fields()) {
    record->AddProperty(field.name, area.Get(field.name));
  }
  SetProperty("oRecord", runtime::ObjectPtr(record));
}

void RecordDecorator::Gather() {
  runtime::WorkArea& area = runtime_.tables().Current().Current();
  // Needs an object in the property, which Scatter puts there.
  const runtime::ObjectPtr record = GetProperty("oRecord").object();
  runtime::RowChange change;
  for (const runtime::Field& field : area.fields()) {
    // Fields that the record lacks are left out of the change, so another table than the scattered
    // one takes the names they share.
    if (record->HasProperty(field.name)) {
      change.values.emplace_back(field.name, record->GetProperty(field.name));
    }
  }
  area.Change(change);
}

}  // namespace util
