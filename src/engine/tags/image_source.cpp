/*
 * Finds the bytes of an image tag and decodes them. A DATALEN selects data inside the document,
 * otherwise SRC names a file; either way the size is checked before reading, and a FORMAT in the
 * tag overrides the format guessed from the data or the file name. Problems in reading inline data
 * are reported here, while other errors, except an invalid bitmap, go on to the caller.
 */
#include "engine/tags/image_source.h"

#include <algorithm>
#include <cstdint>

#include "base/file_system.h"
#include "engine/pictures/codecs.h"

namespace engine {
namespace {

// Enough for the largest picture that can be decoded, at four bytes a pixel.
constexpr std::uint64_t kLargestEncoding = std::uint64_t{256} * 1024 * 1024;

void CheckSize(std::uint64_t size) {
  // Not an InvalidPicture, so LoadImageOf does not swallow it.
  if (size > kLargestEncoding) throw PictureError("The picture is too large.");
}

// Two separators begin a server's name and every device path; \??\ leads to both as well.
bool IsNetworkPath(std::string_view path) {
  const auto is_separator = [](char c) { return c == '\\' || c == '/'; };
  return path.size() >= 2 && is_separator(path[0]) && (is_separator(path[1]) || path[1] == '?');
}

std::optional<PictureFormat> NamedFormat(std::string_view name) {
  if (name.starts_with("GIF")) return PictureFormat::kGif;
  if (name.starts_with("BMP") || name.starts_with("BITMAP")) return PictureFormat::kBmp;
  if (name.starts_with("JPG") || name.starts_with("JPEG")) return PictureFormat::kJpeg;
  return std::nullopt;
}

PictureFormat FormatOfData(std::string_view bytes) {
  constexpr std::size_t kJfifOffset = 6;
  if (bytes.starts_with("GIF")) return PictureFormat::kGif;
  // In a JPEG the JFIF mark follows two markers and a length of two bytes each. The min keeps
  // substr from throwing when there are fewer than six bytes.
  const bool jfif = bytes.substr(std::min(kJfifOffset, bytes.size())).starts_with("JFIF");
  return jfif && !bytes.starts_with("BM") ? PictureFormat::kJpeg : PictureFormat::kBmp;
}

PictureFormat FormatOfFile(std::string_view name) {
  if (name.ends_with(".GIF")) return PictureFormat::kGif;
  if (name.ends_with(".JPG") || name.ends_with(".JPEG")) return PictureFormat::kJpeg;
  return PictureFormat::kBmp;
}

Picture Decode(const Tag& tag, std::string_view bytes, PictureFormat apparent_format) {
  const std::string_view name = tag.Trimmed("FORMAT");
  const auto format = name.empty() ? apparent_format : NamedFormat(name);
  // An unknown FORMAT gives an empty picture rather than no image, and DrawImageTag then writes
  // its failure text.
  return format ? DecodePicture(*format, bytes) : Picture();
}

std::string GetInlineData(const Tag& tag) {
  if (tag.source.data_cut_off) return {};
  try {
    CheckSize(tag.source.data.size);
    return tag.pass.DocFile.Read(tag.source.data);
  } catch (const std::exception& error) {
    tag.pass.Report(error.what(), "Error in tRenderer.GetInlineData");
    // The error has been shown, and empty data makes LoadInline give nothing, so no second message
    // follows.
    return {};
  }
}

std::optional<LoadedImage> LoadInline(const Tag& tag) {
  const std::string bytes = GetInlineData(tag);
  if (bytes.empty()) return std::nullopt;
  return LoadedImage{Decode(tag, bytes, FormatOfData(bytes)), ""};
}

std::optional<LoadedImage> LoadFile(const Tag& tag) {
  const std::string name(tag.Trimmed("SRC;SOURCE"));
  // Even asking whether such a file exists would hand the user's credentials to its server.
  if (tag.pass.options.DocIsRemote && IsNetworkPath(name)) return std::nullopt;
  if (name.empty() || !base::FileExists(name)) return std::nullopt;

  const auto file = base::Files().Open(name, base::OpenMode::kRead);
  const std::uint64_t size = file->Size();
  CheckSize(size);
  const std::string bytes = file->Read(0, static_cast<std::size_t>(size));
  return LoadedImage{Decode(tag, bytes, FormatOfFile(name)), name};
}

}  // namespace

std::optional<LoadedImage> LoadImageOf(const Tag& tag) {
  try {
    const std::string_view length = tag.Trimmed("DATALEN");
    if (length.empty()) return LoadFile(tag);
    // A DATALEN of 0 gives nothing; SRC is not tried instead.
    return ParseWholeNumber(length) > 0 ? LoadInline(tag) : std::nullopt;
  } catch (const InvalidPicture&) {
    return std::nullopt;
  }
}

}  // namespace engine
