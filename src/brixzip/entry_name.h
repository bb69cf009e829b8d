#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brixzip {

// The name stored for an entry as a path that stays below whatever folder it is joined to: parted
// by "\", and ending in one when the entry is a folder. Nothing for a name that climbs out, starts
// at a root, drive or server, names a device or a stream, or that Windows would store under another
// name than it shows (one with a period or blank at its end).
std::optional<std::string> SafeRelativePath(std::string_view stored_name);

}  // namespace brixzip
