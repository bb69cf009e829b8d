#include "runtime/binding/bind.h"
#include "runtime/tables/data_environments.h"
#include "util/class_files.h"
#include "util/library.h"
#include "util/record_position.h"
#include "util/self_tests.h"

namespace util {

void BindProgramSupport(runtime::Library& library) {
  using runtime::Bind;
  Bind(library, "RetTo",
       [](runtime::Runtime& runtime, runtime::RecordNumber record,
          std::optional<std::string_view> alias) {
         return RetTo(runtime.tables().Current(), record, alias);
       });
  Bind(library, "OpenClass", &OpenClass);
  Bind(library, "TestTrueProper", &TestTrueProper);
  Bind(library, "UnitTest_Util", &UnitTest_Util);
}

}  // namespace util
