#pragma once

#include <optional>
#include <string>
#include <vector>

namespace util {

// The letter of each drive, from "A" upwards.
std::vector<std::string> ListDrives();

// Maps a shared folder to a drive such as "N:". Gives the Windows error code, 0 when connected.
double NetUseDisk(std::string local, std::string remote, const std::string& user,
                  const std::string& password);

// The shared folder behind a drive, followed by blanks up to 126 characters; nothing on failure.
std::optional<std::string> NetGetUse(const std::string& local);

}  // namespace util
