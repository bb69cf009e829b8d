#pragma once

#include <string_view>

#include "runtime/runtime.h"

namespace util {

// A setting of the first network adapter, named in any case: the texts "IP", "NAME", "DESC",
// "NETMASK", "GATEWAY", "DHCPSERVER", "WINSSERVER" and "MAC", the logical "DHCPON", the numbers
// "INDEX" and "TYPE". An empty text when the adapters cannot be listed.
//
// For developers, "NONE" prints all of these. That and any unknown item also put the bytes of the
// system's adapter list into the temporary table "cs", browse it, and give those bytes.
runtime::Value GetNicInfo(runtime::Runtime& runtime, std::string_view item = "NONE");

}  // namespace util
