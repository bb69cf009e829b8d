// An archive is either refused, or extracts without a fault and only below the given folder.
#include <cstdlib>

#include "base/ascii.h"
#include "brixzip/zip_archive.h"
#include "support/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const support::TempFolder downloads;
  const std::string path = downloads.Write("a.appl", {reinterpret_cast<const char*>(data), size});

  std::optional<brixzip::ZipArchive> archive;
  try {
    archive.emplace(path);
  } catch (const brixzip::ArchiveError&) {
    return 0;
  }
  const support::TempFolder target;
  try {
    for (size_t i = 0; i < archive->size(); ++i) {
      const std::string written = archive->Extract(i, target.path(), true);
      if (!written.starts_with(target.path()) || base::Contains(written, "\\..\\")) std::abort();
    }
  } catch (const base::FileError&) {
    return 0;  // A name too long for the disk, or one that is both a file and a folder.
  }
  return 0;
}
