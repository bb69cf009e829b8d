#include "runtime/binding/invoke.h"

namespace runtime {

Value& ArgumentReader::Next() {
  if (done()) return missing_;
  Value& next = rest_.front();
  rest_ = rest_.subspan(1);
  return next;
}

void ArgumentReader::RequireDone() const {
  if (!done()) throw Error(ErrorCode::kInvalidArgument, "There are too many arguments.");
}

}  // namespace runtime
