/*
 * Decodes the first frame of a GIF with giflib, which pulls its input from memory through the Read
 * callback. FindFrame must run before ReadFrame: it consumes the extensions ahead of the frame,
 * one of which may set the transparent index that Palette uses. ReadFrame then paints the frame
 * onto a white picture covering the screen. Library errors become PictureError through Check and
 * Fail, and the file handle is closed when the reader goes.
 */
#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/pictures/decoders.h"

namespace engine {
namespace {

// The rows of a frame, in the order in which they are stored.
struct Pass {
  int first_row;
  int step;
};

constexpr Pass kPlainPasses[] = {{0, 1}};
// A frame of 10 rows is stored as 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
constexpr Pass kInterlacedPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

[[noreturn]] void Fail(int code) {
  // Null for a code that giflib does not know.
  const char* text = GifErrorString(code);
  throw PictureError(std::string("GIF error: ") + (text != nullptr ? text : "The file is damaged"));
}

// Reads a file up to the end of its first frame. Later frames are never looked at.
class GifReader {
 public:
  explicit GifReader(std::string_view bytes) : unread_(bytes) {
    int error = 0;
    // The library keeps the address of unread_, so the reader must not be moved. With no handle to
    // ask after a failure, the code comes back through `error`.
    gif_.reset(DGifOpen(&unread_, Read, &error));
    if (!gif_) Fail(error);
  }

  // False when the file has no frame.
  bool FindFrame() {
    for (;;) {
      GifRecordType type = UNDEFINED_RECORD_TYPE;
      Check(DGifGetRecordType(gif_.get(), &type));
      // Any record other than an extension ends the search: either an image or the end of the
      // file.
      if (type != EXTENSION_RECORD_TYPE) return type == IMAGE_DESC_RECORD_TYPE;
      ReadExtension();
    }
  }

  Picture ReadFrame(std::int64_t max_pixels) {
    Check(DGifGetImageDesc(gif_.get()));
    const GifImageDesc& frame = gif_->Image;
    // The frame lies on a screen, which some writers state too small.
    Picture picture = BlankPicture(std::max(gif_->SWidth, frame.Left + frame.Width),
                                   std::max(gif_->SHeight, frame.Top + frame.Height), max_pixels);
    // Nothing to decode, so the picture stays white at the size of the screen.
    if (frame.Width == 0 || frame.Height == 0) return picture;

    const std::array<Pixel, 256> palette = Palette();
    std::vector<GifPixelType> indexes(static_cast<std::size_t>(frame.Width));
    using Passes = std::span<const Pass>;
    for (const Pass& pass : frame.Interlace ? Passes(kInterlacedPasses) : Passes(kPlainPasses)) {
      for (int y = pass.first_row; y < frame.Height; y += pass.step) {
        Check(DGifGetLine(gif_.get(), indexes.data(), frame.Width));
        auto pixel = picture.Row(frame.Top + y).begin() + frame.Left;
        // An index is one byte and the palette has 256 entries, so no index can fall outside it,
        // even when the file's colour map is shorter.
        for (const GifPixelType index : indexes) *pixel++ = palette[index];
      }
    }
    return picture;
  }

 private:
  struct Closer {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
  };

  static int Read(GifFileType* gif, GifByteType* buffer, int wanted) {
    auto& unread = *static_cast<std::string_view*>(gif->UserData);
    // Copies no more than is left; a count below `wanted` tells the library that the input has
    // ended.
    const auto count = unread.copy(reinterpret_cast<char*>(buffer), static_cast<size_t>(wanted));
    unread.remove_prefix(count);
    return static_cast<int>(count);
  }

  void Check(int result) const {
    if (result == GIF_ERROR) Fail(gif_->Error);
  }

  void ReadExtension() {
    int code = 0;
    GifByteType* block = nullptr;  // Its length, then its bytes.
    Check(DGifGetExtension(gif_.get(), &code, &block));
    GraphicsControlBlock control = {};
    // The conversion fails for a block of the wrong length, which then leaves the index as it was.
    // When several such blocks precede the frame, the last valid one counts.
    if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr &&
        DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
      transparent_index_ = control.TransparentColor;
    }
    while (block != nullptr) Check(DGifGetExtensionNext(gif_.get(), &block));
  }

  std::array<Pixel, 256> Palette() const {
    // A frame's own colour map takes precedence over the one shared by the file.
    const ColorMapObject* map = gif_->Image.ColorMap ? gif_->Image.ColorMap : gif_->SColorMap;
    if (map == nullptr) Fail(D_GIF_ERR_NO_COLOR_MAP);
    std::array<Pixel, 256> palette = {};
    for (int i = 0; i < map->ColorCount; ++i) {
      const GifColorType& color = map->Colors[i];
      palette.at(i) = MakePixel(color.Red, color.Green, color.Blue);
    }
    // Replaced after the copy, so that white wins over whatever colour the map gives this index.
    if (transparent_index_ != NO_TRANSPARENT_COLOR) palette.at(transparent_index_) = kWhitePixel;
    return palette;
  }

  std::string_view unread_;
  std::unique_ptr<GifFileType, Closer> gif_;
  int transparent_index_ = NO_TRANSPARENT_COLOR;
};

}  // namespace

Picture DecodeGif(std::string_view bytes, std::int64_t max_pixels) {
  GifReader reader(bytes);
  return reader.FindFrame() ? reader.ReadFrame(max_pixels) : Picture{};
}

}  // namespace engine
