// The texts and file names that the program derives from others.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace previewer {

// The folder part of a path, which keeps its "\" only where it is a root: "C:\dir\file" gives
// "C:\dir", "C:\file" gives "C:\", "C:file" gives "C:" and "file" gives "".
std::string FolderOfPath(std::string_view path);

// Creates a new empty file, "QM" and a number with ".TMP", in the folder named by TEMP or else in
// the system's temporary folder, and returns its path. Throws base::FileError.
std::string MakeTempFileName();

// "major.minor" of a version text: "3.4.1.21" gives "3.4". All but digits and periods is skipped.
std::string VersionNumberOf(std::string_view version);

// "host:port" from the system's ProxyServer setting, which is "host", "host:port" or a list such as
// "ftp=a:21;http=b:80". Nothing when it names no proxy for HTTP. Throws std::invalid_argument when
// the port is no number.
std::optional<std::string> ProxyAddressOf(std::string_view setting);

}  // namespace previewer
