#include "runtime/binding/bind.h"
#include "util/arrays.h"
#include "util/library.h"

namespace util {

void BindArrays(runtime::Library& library) {
  using runtime::Bind;
  Bind(library, "AddToArray", &AddToArray);
  Bind(library, "aComp", &aComp);
  Bind(library, "aScanRow", &aScanRow);
  Bind(library, "SliceArray", &SliceArray);
  Bind(library, "aToCsv", &aToCsv);
}

}  // namespace util
