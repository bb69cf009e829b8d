#include "util/library.h"

namespace util {

void BindPortableRoutines(runtime::Library& library) {
  BindConsole(library);
  BindObjects(library);
  BindText(library);
  BindNumbers(library);
  BindTables(library);
  BindZipFile(library);
  BindArrays(library);
  BindDates(library);
  BindAppearance(library);
  BindProgramSupport(library);
}

}  // namespace util
