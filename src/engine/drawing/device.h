// Positions and sizes in the units of a device: pixels of the screen, dots of a printer, 1/300 inch
// in a PDF. The y axis points down.
#pragma once

#include <cstdint>

namespace engine {

struct DevicePoint {
  int x = 0;
  int y = 0;

  bool operator==(const DevicePoint&) const = default;
};

struct DeviceSize {
  int width = 0;
  int height = 0;

  bool operator==(const DeviceSize&) const = default;
};

struct DeviceRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool operator==(const DeviceRect&) const = default;
};

// What can be asked of a device. The values are the operating system's capability numbers.
enum class DeviceCap : std::uint8_t {
  kPrintableWidth = 8,
  kPrintableHeight = 10,
  kPixelsPerInchX = 88,
  kPixelsPerInchY = 90,
  kPhysicalOffsetX = 112,
  kPhysicalOffsetY = 113,
};

enum class Orientation : std::uint8_t { kPortrait, kLandscape };

}  // namespace engine
