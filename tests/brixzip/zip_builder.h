// Writes small ZIP archives with stored entries, under any names, however unsafe.

#pragma once

#include <zlib.h>

#include <string>
#include <utility>
#include <vector>

#include "base/bytes.h"

namespace brixzip {

using NamedContents = std::vector<std::pair<std::string, std::string>>;

inline std::string BuildZip(const NamedContents& entries) {
  // Keeps the low `bytes` bytes of a little-endian number: word(20, 2) gives 14 00 in hexadecimal.
  // Higher bytes are dropped without notice.
  const auto word = [](size_t value, size_t bytes) {
    std::string text;
    base::AppendLittleEndian<uint64_t>(text, value);
    return text.substr(0, bytes);
  };
  std::string body;
  std::string directory;
  for (const auto& [name, content] : entries) {
    const uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(content.data()), content.size());
    // These fields stand in the same order in both records. Stored content is not packed, so the
    // two sizes are equal.
    const std::string shared = word(20, 2) + word(0, 8) + word(crc, 4) + word(content.size(), 4) +
                               word(content.size(), 4) + word(name.size(), 2) + word(0, 2);
    // Here body.size() is still the offset of this entry's local header, so the directory record
    // must be made before the body grows.
    directory +=
        "PK\1\2" + word(20, 2) + shared + word(0, 6) + word(0, 4) + word(body.size(), 4) + name;
    body += "PK\3\4" + shared + name + content;
  }
  return body + directory + "PK\5\6" + word(0, 4) + word(entries.size(), 2) +
         word(entries.size(), 2) + word(directory.size(), 4) + word(body.size(), 4) + word(0, 2);
}

}  // namespace brixzip
