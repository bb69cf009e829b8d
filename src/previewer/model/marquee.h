#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace previewer {

// A notice that scrolls in from the right, one character a step, and starts over after its end.
class Marquee {
 public:
  explicit Marquee(std::string_view notice) : text_(std::string(kLeadIn, ' ').append(notice)) {}

  void Restart() { MarqueePos = 0; }

  // The text to show after one more step.
  std::string_view Step() {
    if (MarqueePos >= text_.size()) Restart();
    return std::string_view(text_).substr(MarqueePos++);
  }

 private:
  static constexpr std::size_t kLeadIn = 65;

  std::string text_;
  std::size_t MarqueePos = 0;
};

}  // namespace previewer
