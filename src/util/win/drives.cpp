#include "util/win/drives.h"

#include "win32/windows_api.h"

// Needs the Windows header before it.
#include <winnetwk.h>

namespace util {

std::vector<std::string> ListDrives() {
  std::vector<std::string> letters;
  char letter = 'A';
  for (DWORD mask = GetLogicalDrives(); mask != 0; mask >>= 1, ++letter) {
    if ((mask & 1) != 0) letters.emplace_back(1, letter);
  }
  return letters;
}

double NetUseDisk(std::string local, std::string remote, const std::string& user,
                  const std::string& password) {
  NETRESOURCEA resource{};
  resource.dwType = RESOURCETYPE_DISK;
  resource.lpLocalName = local.data();
  resource.lpRemoteName = remote.data();
  return WNetAddConnection3A(GetActiveWindow(), &resource, password.c_str(), user.c_str(), 0);
}

std::optional<std::string> NetGetUse(const std::string& local) {
  DWORD length = 128;
  std::string remote(length, ' ');
  if (WNetGetConnectionA(local.c_str(), remote.data(), &length) != NO_ERROR) return std::nullopt;
  remote.pop_back();
  std::erase(remote, '\0');
  return remote;
}

}  // namespace util
