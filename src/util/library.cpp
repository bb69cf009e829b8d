#include "util/library.h"

namespace util {

void BindPortableRoutines([[maybe_unused]] runtime::Library& library) {}

}  // namespace util
