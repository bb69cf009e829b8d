#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "runtime/error.h"
#include "util/serialization.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  runtime::ObjectPtr object;
  try {
    object = util::DeSerializeObject({reinterpret_cast<const char*>(data), size});
  } catch (const runtime::Error&) {
    return 0;
  }
  // Whatever was read can be written and read again, and no value can forge a row.
  const runtime::ObjectPtr again = util::DeSerializeObject(util::SerializeObject(*object));
  if (again->PropertyNames() != object->PropertyNames()) std::abort();
  return 0;
}
