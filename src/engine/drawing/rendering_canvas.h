#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

#include "engine/drawing/device.h"
#include "engine/drawing/settings.h"

namespace engine {

struct Picture;

// Thrown by SetFontAngle, which then leaves the target as it was.
class ECannotCreateFont : public std::runtime_error {
 public:
  explicit ECannotCreateFont(unsigned long system_error)
      : std::runtime_error("Could not create font"), system_error_(system_error) {}

  // The operating system's error number.
  unsigned long system_error() const { return system_error_; }

 private:
  unsigned long system_error_;
};

// Whether a flood covers the area that has the given colour, or the area that colour encloses.
enum class FloodStyle : std::uint8_t { kSurface, kBorder };

inline constexpr std::uint32_t kSourceCopy = 0xCC0020;

// Something to draw on: the screen, a printer or a PDF file. Callers write to Brush, Font and Pen
// directly, which costs nothing; the next call that draws or measures takes them up. Coordinates
// are device units, and any value is safe.
class TRenderingCanvas {
 public:
  TRenderingCanvas() = default;
  TRenderingCanvas(const TRenderingCanvas&) = delete;
  TRenderingCanvas& operator=(const TRenderingCanvas&) = delete;
  virtual ~TRenderingCanvas() = default;

  BrushSettings Brush;
  FontSettings Font;
  PenSettings Pen;
  std::uint32_t CopyMode = kSourceCopy;

  // Lines, drawn with the pen.
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  virtual void Polyline(std::span<const DevicePoint> points) = 0;

  // Shapes, outlined with the pen and filled with the brush.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  virtual void Polygon(std::span<const DevicePoint> points) = 0;

  // Parts of the ellipse inside (x1, y1)-(x2, y2), counter-clockwise from the ray through (x3, y3)
  // to the ray through (x4, y4).
  virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  virtual void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  virtual void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;

  // Areas and borders, drawn with the brush alone.
  virtual void FillRect(const DeviceRect& rect) = 0;
  virtual void FrameRect(const DeviceRect& rect) = 0;
  virtual void DrawFocusRect(const DeviceRect& rect) = 0;
  virtual void FloodFill(int x, int y, Color color, FloodStyle style) = 0;

  // Pictures.
  virtual void Draw(int x, int y, const Picture& picture) = 0;
  virtual void StretchDraw(const DeviceRect& rect, const Picture& picture) = 0;
  virtual void CopyRect(const DeviceRect& to, TRenderingCanvas& source, const DeviceRect& from) = 0;

  // Text whose cell has its top-left corner at (x, y). A solid brush fills the cell.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  virtual void TextRect(const DeviceRect& clip, int x, int y, std::string_view text) = 0;

  // Measuring adds up cached character widths: one call for both halves is the cheapest.
  virtual DeviceSize TextExtent(std::string_view text) = 0;
  int TextWidth(std::string_view text) { return TextExtent(text).width; }
  int TextHeight(std::string_view text) { return TextExtent(text).height; }

  // Turns text counter-clockwise by `radians` for as long as Font stays as it is now. Text is
  // upright again after an angle of 0, or once it is drawn or measured with another Font.
  virtual void SetFontAngle(double radians) = 0;

  virtual int GetDeviceCaps(DeviceCap capability) = 0;
};

}  // namespace engine
