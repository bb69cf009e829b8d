#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/host.h"

namespace support {

// Its clock runs so fast that events are due whenever the engine looks at it.
class RecordingHost final : public engine::Host {
 public:
  // Each as "caption: text".
  std::vector<std::string> messages;
  int beeps = 0;
  std::function<void()> on_events = [] {};

  void ShowMessage(std::string_view text, std::string_view caption,
                   engine::MessageButtons /*buttons*/) override {
    messages.push_back(std::string(caption).append(": ").append(text));
  }
  void Beep() override { ++beeps; }
  void RunEvents() override { on_events(); }
  std::chrono::steady_clock::time_point Now() override { return now_ += std::chrono::seconds(1); }

 private:
  std::chrono::steady_clock::time_point now_;
};

class PlainGauge final : public engine::TGauge {
 public:
  int MaxValue() const override { return max_value_; }
  void SetMaxValue(int value) override { max_value_ = value; }
  int Progress() const override { return progress_; }
  void SetProgress(int value) override { progress_ = value; }

 private:
  int max_value_ = 100;
  int progress_ = 0;
};

}  // namespace support
