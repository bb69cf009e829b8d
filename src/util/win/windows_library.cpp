#include "util/win/windows_library.h"

#include "runtime/binding/bind.h"
#include "util/library.h"

namespace util {

void Util(runtime::Runtime& runtime) {
  runtime::Library& library = runtime.library();
  if (library.HasProcedure("Util")) return;
  runtime::Bind(library, "Util", &Util);
  BindPortableRoutines(library);
  BindStruct(library);
  BindScrambler(library);
  BindProcesses(library);
  BindRegistry(library);
  BindDevices(library);
  BindSystemServices(library);
  BindSockets(library);
}

}  // namespace util
