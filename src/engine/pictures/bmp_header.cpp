/*
 * Parses the headers of a bitmap file into a BmpHeader that the decoder can use without knowing
 * the header version. ReadBmpHeader checks the signature and header size, then has the size,
 * palette or masks read, and finally locates the pixels. The encoding must be checked before the
 * palette is read, because ReadPalette relies on a depth of at most 8 bits. The resulting
 * pixel_data is a view into the caller's bytes, which must outlive it.
 */
#include "engine/pictures/bmp_header.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "base/bytes.h"

namespace engine {
namespace {

using base::LoadLittleEndian;

// The oldest header, with 16-bit sizes and three-byte palette entries.
constexpr std::size_t kCoreHeaderSize = 12;

constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kRunLength8 = 1;
constexpr std::uint32_t kRunLength4 = 2;
constexpr std::uint32_t kBitFields = 3;

bool IsKnownEncoding(std::uint32_t compression, unsigned bits) {
  switch (compression) {
    case kUncompressed:
      return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case kRunLength8:
      return bits == 8;
    case kRunLength4:
      return bits == 4;
    case kBitFields:
      return bits == 16 || bits == 32;
    default:
      return false;
  }
}

void ReadSize(std::string_view info, bool core, BmpHeader& header) {
  const int width =
      core ? LoadLittleEndian<std::uint16_t>(info, 4) : LoadLittleEndian<int>(info, 4);
  const int height =
      core ? LoadLittleEndian<std::uint16_t>(info, 6) : LoadLittleEndian<int>(info, 8);
  // The smallest int has no positive counterpart, so std::abs could not represent its result.
  if (width < 0 || height == std::numeric_limits<int>::min()) RejectBmp();
  header.width = width;
  header.height = std::abs(height);
  // A negative height marks rows stored from the top: -200 means 200 rows, top row first. The
  // 16-bit heights of the core header are unsigned and so never do.
  header.top_down = height < 0;
  header.bits_per_pixel = LoadLittleEndian<std::uint16_t>(info, core ? 10 : 14);
}

// Returns the palette's size in bytes.
std::size_t ReadPalette(std::string_view info, std::size_t info_size, BmpHeader& header) {
  const bool core = info_size == kCoreHeaderSize;
  const std::uint32_t possible = 1U << header.bits_per_pixel;
  const std::uint32_t stated = core ? 0 : LoadLittleEndian<std::uint32_t>(info, 32);
  // A count of 0 stands for a full palette. The cap keeps the loop within the 256 entries: 300
  // stated at 8 bits become 256.
  const std::size_t count = stated == 0 ? possible : std::min(stated, possible);
  const std::size_t entry_size = core ? 3 : 4;
  const std::string_view entries = info.substr(info_size);
  for (std::size_t i = 0; i < count; ++i) {
    const auto byte = [&](std::size_t n) {
      return LoadLittleEndian<std::uint8_t>(entries, i * entry_size + n);
    };
    // Entries are stored as blue, green, red, with a fourth unused byte outside the core header.
    header.palette[i] = MakePixel(byte(2), byte(1), byte(0));
  }
  return count * entry_size;
}

std::array<std::uint32_t, 3> ReadMasks(std::string_view info, bool stated, unsigned bits) {
  // Without stated masks, 16-bit pixels have five bits for each colour and leave the top bit
  // unused.
  if (!stated && bits == 16) return {0x7C00, 0x03E0, 0x001F};
  if (!stated) return {0xFF0000, 0x00FF00, 0x0000FF};
  // These offsets serve both layouts: the masks directly follow a 40-byte header, and lie at the
  // same place inside a longer one.
  return {LoadLittleEndian<std::uint32_t>(info, 40), LoadLittleEndian<std::uint32_t>(info, 44),
          LoadLittleEndian<std::uint32_t>(info, 48)};
}

}  // namespace

BmpHeader ReadBmpHeader(std::string_view file) {
  if (!file.starts_with("BM")) RejectBmp();
  // Runs to the end of the file, not of the header, so that the palette and masks behind the
  // header can be read through it.
  const std::string_view info = file.substr(kBmpFileHeaderSize);
  const std::size_t info_size = LoadLittleEndian<std::uint32_t>(info);
  const bool core = info_size == kCoreHeaderSize;
  if ((!core && info_size < kBmpInfoHeaderSize) || info_size > info.size()) RejectBmp();

  BmpHeader header;
  ReadSize(info, core, header);
  const auto compression = core ? kUncompressed : LoadLittleEndian<std::uint32_t>(info, 16);
  if (!IsKnownEncoding(compression, header.bits_per_pixel)) RejectBmp();
  header.run_length_encoded = compression == kRunLength8 || compression == kRunLength4;

  std::size_t headers_end = kBmpFileHeaderSize + info_size;
  if (header.bits_per_pixel <= 8) {
    headers_end += ReadPalette(info, info_size, header);
  } else {
    header.masks = ReadMasks(info, compression == kBitFields, header.bits_per_pixel);
    // Only behind a 40-byte header do the masks take extra room; a longer header already counts
    // them in info_size.
    if (compression == kBitFields && info_size == kBmpInfoHeaderSize) {
      headers_end += sizeof(header.masks);
    }
  }

  // Some writers leave the offset out.
  const std::size_t offset = LoadLittleEndian<std::uint32_t>(file, 10);
  // For an 8-bit picture with a 40-byte header and a full palette, headers_end is 14 + 40 + 1024 =
  // 1078. An offset beyond the file makes substr throw std::out_of_range.
  header.pixel_data = file.substr(offset == 0 ? headers_end : offset);
  return header;
}

void RejectBmp() { throw InvalidPicture("The bitmap is not valid."); }

}  // namespace engine
