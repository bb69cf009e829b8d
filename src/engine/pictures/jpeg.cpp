#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>

// It needs FILE and size_t to be declared already.
#include <jpeglib.h>

#include "base/scope_guard.h"
#include "engine/pictures/codecs.h"
#include "engine/pictures/decoders.h"

namespace engine {
namespace {

// A progressive file can make the decoder sweep the whole picture for every few bytes.
constexpr int kMostScans = 100;

// Turns the library's failures into PictureError. An exception must not cross its C frames, so a
// failure jumps back to Run, which throws.
class JpegErrors : public jpeg_error_mgr {
 public:
  JpegErrors() : jpeg_error_mgr() {
    jpeg_std_error(this);
    output_message = [](j_common_ptr) {};
    error_exit = [](j_common_ptr codec) {
      std::array<char, JMSG_LENGTH_MAX> text = {};
      codec->err->format_message(codec, text.data());
      Fail(codec, text.data());
    };
  }

  // `calls` must hold no object with a destructor.
  template <typename Calls>
  void Run(const Calls& calls) {
    if (setjmp(resume_) != 0) throw PictureError("JPEG error: " + message_);
    calls();
  }

  [[noreturn]] static void Fail(j_common_ptr codec, const char* message) {
    auto& errors = *static_cast<JpegErrors*>(codec->err);
    errors.message_ = message;
    std::longjmp(errors.resume_, 1);
  }

 private:
  std::jmp_buf resume_ = {};
  std::string message_;
};

void LimitScans(j_common_ptr codec) {
  if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number > kMostScans) {
    JpegErrors::Fail(codec, "Too many scans");
  }
}

// `inks` holds cyan in its low byte and black in its top byte. Files with Adobe's marker store how
// much paper each ink leaves, the others how much it covers.
Pixel FromInks(std::uint32_t inks, bool adobe) {
  const std::uint32_t left = adobe ? inks : ~inks;
  const auto light = [left](int shift) { return ((left >> shift) & 0xFF) * (left >> 24) / 255; };
  return MakePixel(light(0), light(8), light(16));
}

}  // namespace

Picture DecodeJpeg(std::string_view bytes, std::int64_t max_pixels) {
  JpegErrors errors;
  jpeg_progress_mgr progress = {.progress_monitor = LimitScans};
  jpeg_decompress_struct codec = {.err = &errors};
  const base::ScopeExit destroy([&] { jpeg_destroy_decompress(&codec); });
  errors.Run([&] {
    jpeg_create_decompress(&codec);
    codec.progress = &progress;
    jpeg_mem_src(&codec, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&codec, TRUE);
  });

  Picture picture = BlankPicture(static_cast<int>(codec.image_width),
                                 static_cast<int>(codec.image_height), max_pixels);
  const bool inks = codec.out_color_space == JCS_CMYK;
  if (!inks) codec.out_color_space = JCS_EXT_BGRX;
  errors.Run([&] {
    jpeg_start_decompress(&codec);
    for (int y = 0; y < picture.height; ++y) {
      auto* row = reinterpret_cast<JSAMPROW>(picture.Row(y).data());
      jpeg_read_scanlines(&codec, &row, 1);
    }
  });
  for (Pixel& pixel : picture.pixels) {
    pixel = inks ? FromInks(pixel, codec.saw_Adobe_marker != 0) : pixel & kWhitePixel;
  }
  return picture;
}

std::string EncodeJpeg(const Picture& picture) {
  JpegErrors errors;
  jpeg_compress_struct codec = {.err = &errors};
  unsigned char* file = nullptr;
  unsigned long file_size = 0;
  const base::ScopeExit destroy([&] {
    // After a failure, `file` may point at a buffer that has been outgrown: this updates it.
    if (codec.dest != nullptr) codec.dest->term_destination(&codec);
    jpeg_destroy_compress(&codec);
    std::free(file);
  });
  errors.Run([&] {
    jpeg_create_compress(&codec);
    jpeg_mem_dest(&codec, &file, &file_size);
    codec.image_width = static_cast<JDIMENSION>(picture.width);
    codec.image_height = static_cast<JDIMENSION>(picture.height);
    codec.input_components = sizeof(Pixel);
    codec.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&codec);
    jpeg_start_compress(&codec, TRUE);
    for (int y = 0; y < picture.height; ++y) {
      auto* row = reinterpret_cast<JSAMPROW>(const_cast<Pixel*>(picture.Row(y).data()));
      jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
  });
  return {reinterpret_cast<const char*>(file), file_size};
}

}  // namespace engine
