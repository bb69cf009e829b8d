#include "engine/tags/image_tag.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/ascii.h"
#include "engine/tags/image_source.h"

namespace engine {
namespace {

// In inches.
struct ImageSize {
  double width;
  double height;
};

// The largest size in the picture's proportions within `box`, of which a side may be 0 for "any".
ImageSize FitInside(const Picture& picture, ImageSize box) {
  const double across = box.width / picture.width;
  const double down = box.height / picture.height;
  if (box.height == 0 || (box.width != 0 && down >= across)) {
    return {box.width, picture.height * box.width / picture.width};
  }
  return {picture.width * box.height / picture.height, box.height};
}

ImageSize ReadSize(const Tag& tag, const Picture& picture) {
  const PageGeometry& page = tag.pass.page;
  const ImageSize natural = {picture.width / page.DpiX, picture.height / page.DpiY};

  if (const int percent = tag.Count("SCALE;RESIZE"); percent > 0) {
    return {natural.width * percent / 100, natural.height * percent / 100};
  }
  // The three letters count wherever they stand in the tag, even in a file name.
  if (base::Contains(tag.text, "ISO")) {
    const ImageSize box = {tag.Measure(kWidthNames, Axis::kX), tag.Measure(kHeightNames, Axis::kY)};
    return box.width == 0 && box.height == 0 ? natural : FitInside(picture, box);
  }
  return {tag.Measure(kWidthNames, Axis::kX, natural.width),
          tag.Measure(kHeightNames, Axis::kY, natural.height)};
}

// A picture that is not placed across follows the line's alignment, as text does.
DevicePoint ReadCorner(const Tag& tag, double width) {
  PagePoint corner = tag.Corner();
  if (tag.layout.AlignWholeLine && !tag.Has("AT;FROM;LEFT;COL")) {
    if (tag.Span().GetAlign() == Alignment::kRight) corner.x -= width;
    if (tag.Span().GetAlign() == Alignment::kCenter) corner.x -= width / 2;
  }
  return tag.pass.page.ToDevice(corner);
}

void DrawPicture(const Tag& tag, const Picture& picture) {
  const PageGeometry& page = tag.pass.page;
  const ImageSize size = ReadSize(tag, picture);
  const DevicePoint corner = ReadCorner(tag, size.width);

  const bool pixel_for_pixel = page.RenderScale == 1 && picture.width / page.PpiX == size.width &&
                               picture.height / page.PpiY == size.height;
  if (pixel_for_pixel) {
    tag.pass.canvas.Draw(corner.x, corner.y, picture);
  } else {
    tag.pass.canvas.StretchDraw({corner.x, corner.y, corner.x + ToPixels(size.width * page.PpiX),
                                 corner.y + ToPixels(size.height * page.PpiY)},
                                picture);
  }
}

void DrawFailureText(const Tag& tag, const std::string& file_name) {
  const DevicePoint corner = ReadCorner(tag, 0);
  tag.pass.canvas.TextOut(
      corner.x, corner.y,
      file_name.empty() ? "(Could Not Load Graphic)" : "(Could Not Load Graphic: " + file_name);
}

// Only for a file that has proved to be a picture, so that a document can delete nothing else.
void ListForDeletion(const Tag& tag, const std::string& file_name) {
  if (file_name.empty() || tag.Trimmed("DELETE") != "YES" || tag.pass.options.DocIsRemote) return;
  std::vector<std::string>& listed = tag.pass.status.ImagesToDelete;
  if (std::ranges::find(listed, file_name) == listed.end()) listed.push_back(file_name);
}

}  // namespace

void DrawImageTag(const Tag& tag) {
  const auto image = LoadImageOf(tag);
  if (!image) return;
  if (image->picture.empty()) {
    DrawFailureText(tag, image->file_name);
    return;
  }
  ListForDeletion(tag, image->file_name);
  DrawPicture(tag, image->picture);
  tag.pass.progress.UpdateIfDue();
}

}  // namespace engine
