/*
 * Decodes small sample pictures in many variants of BMP, GIF and JPEG and compares each pixel with
 * a known pattern of four fields. Other tests encode a picture and read it back, tell apart the
 * ways in which decoding fails, and patch huge sizes into good files. The samples are shared with
 * the fuzz cases, so changing one there changes what is tested here.
 */
#include "engine/pictures/codecs.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/bytes.h"
#include "base/whole_file.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

// The samples are 33 by 32 pixels, in four fields that meet at (16, 16).
using Fields = std::array<Pixel, 4>;
// In the order top left, top right, bottom left, bottom right. Red is in the high byte of a pixel.
constexpr Fields kColours = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};

std::string Sample(const std::string& name) {
  return base::ReadWholeFile(support::SourcePath("tests/fuzz/cases/picture/" + name));
}

PictureFormat FormatOf(std::string_view name) {
  if (name.ends_with(".bmp")) return PictureFormat::kBmp;
  return name.ends_with(".gif") ? PictureFormat::kGif : PictureFormat::kJpeg;
}

// The largest difference in one of the four bytes, so a tolerance of 0 demands equal pixels,
// including the top byte.
int Difference(Pixel a, Pixel b) {
  int largest = 0;
  for (const int shift : {0, 8, 16, 24}) {
    largest = std::max(largest, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  }
  return largest;
}

void ExpectFields(const Picture& picture, const Fields& fields, int tolerance) {
  ASSERT_EQ(picture.width, 33);
  ASSERT_EQ(picture.height, 32);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Row 16 and column 16 already belong to the lower and right fields. Pixel (20, 3) gives 0 +
      // 1, the top right field.
      const Pixel expected = fields[(y < 16 ? 0 : 2) + (x < 16 ? 0 : 1)];
      ASSERT_LE(Difference(picture.Row(y)[x], expected), tolerance) << "at " << x << "," << y;
    }
  }
}

TEST(PictureCodecs, ReadEveryKindOfFile) {
  const struct {
    std::string name;
    // Samples that cannot hold the four colours name their own fields. For the grey picture these
    // are the brightnesses: pure red gives 0.299 * 255, about 76 or 4C.
    Fields fields = kColours;
  } kSamples[] = {
      {"rgb24.bmp"},
      {"rgb32.bmp"},
      {"rgb555.bmp"},
      {"rgb565.bmp"},
      {"palette4.bmp"},
      {"palette8.bmp"},
      {"rle4.bmp"},
      {"rle8.bmp"},
      {"core.bmp"},
      {"top_down.bmp"},
      {"plain.gif"},
      {"interlaced.gif"},
      {"transparent.gif"},
      {"animated.gif"},
      {"baseline.jpg"},
      {"progressive.jpg"},
      {"cmyk.jpg"},
      {"mono.bmp", {0, 0xFFFFFF, 0, 0xFFFFFF}},
      {"grey.jpg", {0x4C4C4C, 0x969696, 0x1D1D1D, 0xFFFFFF}},
  };
  for (const auto& [name, fields] : kSamples) {
    // A failed assertion leaves ExpectFields but not this loop, so the remaining samples are still
    // tried and the trace tells which one failed.
    SCOPED_TRACE(name);
    ExpectFields(DecodePicture(FormatOf(name), Sample(name)), fields,
                 name.ends_with("jpg") ? 3 : 0);
  }
}

TEST(PictureCodecs, WriteFilesThatReadBack) {
  const std::string bitmap = Sample("rgb24.bmp");
  const Picture picture = DecodePicture(PictureFormat::kBmp, bitmap);
  const std::string written = EncodeBmp(picture);
  EXPECT_EQ(written.substr(0, 38), bitmap.substr(0, 38));  // All but the resolution.
  // The pixels start at byte 54, after the two headers.
  EXPECT_EQ(written.substr(54), bitmap.substr(54));

  const Picture jpeg = DecodePicture(PictureFormat::kJpeg, EncodeJpeg(picture));
  ASSERT_EQ(jpeg.pixels.size(), picture.pixels.size());
  // JPEG blurs colours near an edge, so the pixels compared lie well inside their fields.
  EXPECT_LE(Difference(jpeg.Row(4)[4], kColours[0]), 8);
  EXPECT_LE(Difference(jpeg.Row(28)[4], kColours[2]), 8);

  // JPEG stores each dimension in 16 bits, so a width of 70000 cannot be written.
  EXPECT_THROW(EncodeJpeg({70000, 1, std::vector<Pixel>(70000)}), PictureError);
}

// Only a bad bitmap is passed over in silence, so the kind of failure matters.
TEST(PictureCodecs, TellBadBitmapsFromOtherFailures) {
  const auto outcome = [](PictureFormat format, std::string_view bytes) -> std::string {
    try {
      return DecodePicture(format, bytes).empty() ? "empty" : "picture";
    } catch (const InvalidPicture&) {
      return "invalid";
    } catch (const PictureError& error) {
      return std::string(error.what()).substr(0, 9);
    }
  };
  EXPECT_EQ(outcome(PictureFormat::kBmp, ""), "empty");
  EXPECT_EQ(outcome(PictureFormat::kBmp, Sample("plain.gif")), "invalid");
  EXPECT_EQ(outcome(PictureFormat::kBmp, Sample("rgb24.bmp").substr(0, 30)), "invalid");
  // The whole file is 54 + 32 * 100 = 3254 bytes, as rows of 99 bytes are padded to 100. At 3000
  // the headers are complete and the pixels are cut short; at 30 the headers themselves are.
  EXPECT_EQ(outcome(PictureFormat::kBmp, Sample("rgb24.bmp").substr(0, 3000)), "invalid");
  EXPECT_EQ(outcome(PictureFormat::kGif, Sample("plain.gif").substr(0, 50)), "GIF error");
  EXPECT_EQ(outcome(PictureFormat::kJpeg, Sample("rgb24.bmp")), "JPEG erro");
}

TEST(PictureCodecs, RefuseEnormousSizesBeforeAllocating) {
  std::string bitmap = Sample("rle8.bmp");
  // Width and height are neighbouring 32-bit fields at byte 18, so one 64-bit store sets both.
  base::StoreLittleEndian<std::int64_t>(bitmap, 18, 0x7FFFFFFF'7FFFFFFF);
  EXPECT_THROW(DecodePicture(PictureFormat::kBmp, bitmap), PictureError);

  std::string gif = Sample("plain.gif");
  // Two 16-bit fields, so the screen becomes 65535 by 65535.
  base::StoreLittleEndian<std::uint32_t>(gif, 6, 0xFFFFFFFF);
  EXPECT_THROW(DecodePicture(PictureFormat::kGif, gif), PictureError);

  std::string jpeg = Sample("progressive.jpg");
  // FFC2 starts the frame header of a progressive file. After the marker, two bytes of length and
  // one of precision come height and width, here 61440 each.
  base::StoreBigEndian<std::uint32_t>(jpeg, jpeg.find("\xFF\xC2") + 5, 0xF000F000);
  EXPECT_THROW(DecodePicture(PictureFormat::kJpeg, jpeg), PictureError);
}

}  // namespace
}  // namespace engine
