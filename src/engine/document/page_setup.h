#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/drawing/device.h"

namespace engine {

// What a document asks of the page, in its {INIT ...} header or, where no header gives a version,
// in the older set-up tags anywhere in its text.
struct PageSetup {
  int version = 0;
  int paper_size = 0;  // The operating system's codes; 0 where the document names none.
  int paper_bin = 0;
  std::optional<Orientation> orientation;
  bool monochrome = false;

  // Point sizes for 10, 12 and 17 characters per inch.
  std::array<std::optional<int>, 3> pitch_sizes;

  // Both take a trimmed, upper-cased line. A first line that is no header changes nothing.
  void ReadHeader(std::string_view first_line);
  void ReadOlderTags(std::string_view line);
};

}  // namespace engine
