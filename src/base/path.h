// Paths as texts. These functions follow Windows' syntax everywhere ("\" and "/" both separate,
// and so does a drive's ":") and never touch the disk.
#pragma once

#include <string>
#include <string_view>

namespace base {

// "C:\a\b.txt" gives "C:\a\", and "b.txt" gives "".
std::string FolderOf(std::string_view path);

// "C:\a\b.txt" gives "b.txt".
std::string FileNameOf(std::string_view path);

// "C:\a\b.txt" gives "b".
std::string StemOf(std::string_view path);

// "C:\a\b.txt" gives ".txt", and "C:\a.d\b" gives "".
std::string ExtensionOf(std::string_view path);

// `extension` includes its period.
std::string WithExtension(std::string_view path, std::string_view extension);

// Puts a "\" between the two where one is needed. An empty folder gives `name`.
std::string JoinPath(std::string_view folder, std::string_view name);

// Whether the path starts at a root, a drive or a server.
bool IsAbsolutePath(std::string_view path);

// Matches a file name against "*" and "?", without regard to case.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

}  // namespace base
