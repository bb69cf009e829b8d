#include "runtime/binding/bind.h"
#include "util/arrays.h"
#include "util/win/drives.h"
#include "util/win/file_lines.h"
#include "util/win/file_properties.h"
#include "util/win/hash.h"
#include "util/win/network_adapter.h"
#include "util/win/time_zone.h"
#include "util/win/windows_library.h"

namespace util {

void BindSystemServices(runtime::Library& library) {
  using runtime::Bind;
  using runtime::Value;
  using OptionalText = std::optional<std::string_view>;

  Bind(library, "GetFileAttrib", &GetFileAttrib);
  Bind(library, "SetFileAttrib", &SetFileAttrib);
  Bind(library, "lfn2sfn", &lfn2sfn);
  Bind(library, "Fn2Lfn", &Fn2Lfn);
  Bind(library, "fGetLongS", &fGetLongS);
  Bind(library, "ListDrives", [](const Value& letters) {
    return letters.is_array() ? StoreTexts(*letters.array(), ListDrives()) : 0;
  });
  Bind(library, "NetUseDisk", &NetUseDisk);
  Bind(library, "NetGetUse", &NetGetUse);
  Bind(library, "GetNicInfo", [](runtime::Runtime& runtime, OptionalText item) {
    return item ? GetNicInfo(runtime, *item) : GetNicInfo(runtime);
  });
  Bind(library, "GetTimeZone", [](OptionalText request) {
    const TimeZone zone = GetTimeZone();
    return request.value_or("").starts_with("NAME") ? Value(zone.name) : Value(zone.bias);
  });
  Bind(library, "Hash", [](std::string_view text, OptionalText algorithm) {
    return algorithm ? Hash(text, *algorithm) : Hash(text);
  });
}

}  // namespace util
