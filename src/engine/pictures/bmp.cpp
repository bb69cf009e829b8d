/*
 * Converts between Windows bitmap files and pictures in memory. DecodeBmp has the header parsed,
 * makes a white picture of the stated size and fills it through ReadRows or, for run-length
 * encoding, ReadRuns. Both find the target row with StoredRow, which hides whether the file runs
 * upwards or downwards. Reads past the end surface as std::out_of_range, which DecodeBmp turns
 * into the same rejection as a bad header. EncodeBmp goes the other way and writes 24-bit rows
 * from the bottom up.
 */
#include <bit>
#include <stdexcept>

#include "base/bytes.h"
#include "engine/pictures/bmp_header.h"
#include "engine/pictures/codecs.h"
#include "engine/pictures/decoders.h"

namespace engine {
namespace {

unsigned ByteAt(std::string_view bytes, std::size_t index) {
  return static_cast<unsigned char>(bytes.at(index));
}

// Entry `index` of a row of palette indexes, which fill each byte from its top.
unsigned PackedIndex(std::string_view row, std::size_t index, unsigned bits) {
  const std::size_t bit = index * bits;
  // With 4 bits, index 2 starts at bit 8 and is shifted down by 4, giving the high half of byte 1;
  // index 3 starts at bit 12 and gives the low half.
  return (ByteAt(row, bit / 8) >> (8 - bits - bit % 8)) & ((1U << bits) - 1);
}

// The bits of `value` under `mask`, as a level from 0 to 255.
Pixel Channel(std::uint32_t value, std::uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const std::uint64_t level = (value & mask) >> shift;
  const std::uint64_t highest = mask >> shift;
  // Scales to the full range with rounding: under the mask 0x03E0 the highest level is 31, so
  // level 16 becomes (16 * 255 + 15) / 31 = 132. The sum needs 64 bits, since a mask may be up to
  // 32 bits wide.
  return static_cast<Pixel>(highest == 255 ? level : (level * 255 + highest / 2) / highest);
}

Pixel PixelAt(const BmpHeader& header, std::string_view row, std::size_t x) {
  const unsigned bits = header.bits_per_pixel;
  if (bits <= 8) return header.palette[PackedIndex(row, x, bits)];
  if (bits == 24)
    return MakePixel(ByteAt(row, 3 * x + 2), ByteAt(row, 3 * x + 1), ByteAt(row, 3 * x));
  const std::uint32_t value = bits == 16 ? base::LoadLittleEndian<std::uint16_t>(row, 2 * x)
                                         : base::LoadLittleEndian<std::uint32_t>(row, 4 * x);
  const auto& [red, green, blue] = header.masks;
  return MakePixel(Channel(value, red), Channel(value, green), Channel(value, blue));
}

// `number` counts in the order of the file.
std::span<Pixel> StoredRow(const BmpHeader& header, int number, Picture& picture) {
  return picture.Row(header.top_down ? number : header.height - 1 - number);
}

void ReadRows(const BmpHeader& header, Picture& picture) {
  const auto row_size = static_cast<std::size_t>(BmpRowSize(header.width, header.bits_per_pixel));
  for (int y = 0; y < header.height; ++y) {
    const std::string_view row = header.pixel_data.substr(static_cast<std::size_t>(y) * row_size);
    const std::span<Pixel> pixels = StoredRow(header, y, picture);
    for (std::size_t x = 0; x < pixels.size(); ++x) pixels[x] = PixelAt(header, row, x);
  }
}

// Pixels that the runs pass over stay white, and those that fall beside the picture are dropped.
void ReadRuns(const BmpHeader& header, Picture& picture) {
  constexpr unsigned kEndOfRow = 0;
  constexpr unsigned kEndOfPicture = 1;
  constexpr unsigned kMove = 2;
  const unsigned bits = header.bits_per_pixel;
  std::string_view data = header.pixel_data;
  std::size_t x = 0;
  int y = 0;
  const auto put = [&](unsigned index) {
    const std::span<Pixel> row = StoredRow(header, y, picture);
    // A run that reaches the right edge does not wrap into the next row; x stays there until an
    // end of row.
    if (x < row.size()) row[x++] = header.palette[index];
  };

  // `y` changes only in branches that put no pixels, so this test is enough to keep StoredRow
  // within the picture. Data that stops without an end mark is accepted.
  while (y < header.height && !data.empty()) {
    const unsigned count = ByteAt(data, 0);
    const unsigned code = ByteAt(data, 1);
    std::size_t used = 2;
    if (count > 0) {
      // One byte supplies the whole run. With 8 bits it is a single index; with 4 bits its halves
      // alternate, so count 5 and byte 0x12 give 1, 2, 1, 2, 1.
      for (unsigned i = 0; i < count; ++i) put(PackedIndex(data.substr(1), i % (8 / bits), bits));
    } else if (code == kEndOfRow) {
      x = 0;
      ++y;
    } else if (code == kEndOfPicture) {
      return;
    } else if (code == kMove) {
      x += ByteAt(data, 2);
      y += static_cast<int>(ByteAt(data, 3));
      used += 2;
    } else {
      for (unsigned i = 0; i < code; ++i) put(PackedIndex(data.substr(2), i, bits));
      // Literal indexes are padded to a multiple of two bytes: five of 4 bits are 20 bits, and 35
      // / 16 * 2 takes 4 bytes.
      used += (std::size_t{code} * bits + 15) / 16 * 2;
    }
    data = data.substr(used);
  }
}

bool HoldsAllRows(const BmpHeader& header) {
  // Rounding the quotient down loses nothing: two rows of 12 bytes fit in 25 bytes (12 each) but
  // not in 23 (11 each). A height of 0 must be caught before the division.
  return header.height == 0 || BmpRowSize(header.width, header.bits_per_pixel) <=
                                   header.pixel_data.size() / static_cast<unsigned>(header.height);
}

}  // namespace

Picture DecodeBmp(std::string_view bytes, std::int64_t max_pixels) {
  try {
    const BmpHeader header = ReadBmpHeader(bytes);
    // Done before BlankPicture allocates, so a tiny file cannot claim a large uncompressed
    // picture. Run-length data has no fixed size to check.
    if (!header.run_length_encoded && !HoldsAllRows(header)) RejectBmp();
    Picture picture = BlankPicture(header.width, header.height, max_pixels);
    // A picture without width may still have a height in its header, and then there are no rows to
    // fill.
    if (!picture.empty()) (header.run_length_encoded ? ReadRuns : ReadRows)(header, picture);
    return picture;
  } catch (const std::out_of_range&) {
    RejectBmp();
  }
}

std::string EncodeBmp(const Picture& picture) {
  constexpr std::uint16_t kBits = 24;
  constexpr std::uint32_t kHeadersSize = kBmpFileHeaderSize + kBmpInfoHeaderSize;
  const auto row_size = static_cast<std::uint32_t>(BmpRowSize(picture.width, kBits));
  const std::uint32_t data_size = row_size * static_cast<std::uint32_t>(picture.height);

  std::string file = "BM";
  // The new bytes are zero, which serves for the fields not set below, such as compression (0 is
  // uncompressed), and for the padding of rows.
  file.resize(kHeadersSize + data_size);
  base::StoreLittleEndian<std::uint32_t>(file, 2, kHeadersSize + data_size);
  base::StoreLittleEndian<std::uint32_t>(file, 10, kHeadersSize);
  base::StoreLittleEndian<std::uint32_t>(file, 14, kBmpInfoHeaderSize);
  base::StoreLittleEndian<std::int32_t>(file, 18, picture.width);
  base::StoreLittleEndian<std::int32_t>(file, 22, picture.height);
  base::StoreLittleEndian<std::uint16_t>(file, 26, 1);  // Planes.
  base::StoreLittleEndian<std::uint16_t>(file, 28, kBits);
  base::StoreLittleEndian<std::uint32_t>(file, 34, data_size);

  std::size_t row_start = file.size();
  for (int y = 0; y < picture.height; ++y) {
    // A positive height means that the bottom row is stored first, so the top row goes last. For 3
    // by 2 pixels a row takes 12 bytes, and the rows start at 66 and then 54.
    row_start -= row_size;
    std::size_t at = row_start;
    for (const Pixel pixel : picture.Row(y)) {
      for (const int shift : {0, 8, 16}) file[at++] = static_cast<char>(pixel >> shift);
    }
  }
  return file;
}

}  // namespace engine
