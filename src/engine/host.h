#pragma once

#include <chrono>
#include <string_view>

namespace engine {

enum class MessageButtons { kOk, kOkCancel };

// The program around the engine. Everything is called on the thread that called the engine.
class Host {
 public:
  virtual ~Host() = default;

  // Shows a message and waits until it is dismissed. The engine never acts on the answer.
  virtual void ShowMessage(std::string_view text, std::string_view caption,
                           MessageButtons buttons) = 0;

  virtual void Beep() = 0;

  // Handles pending input and painting. Long operations call this about every 16 ms; a handler
  // may call tRenderer::StopRendering.
  virtual void RunEvents() = 0;

  // The clock that paces RunEvents.
  virtual std::chrono::steady_clock::time_point Now() { return std::chrono::steady_clock::now(); }
};

// A progress indicator. The engine moves it by the clock, so it may repaint at every change.
class TGauge {
 public:
  virtual ~TGauge() = default;

  virtual int MaxValue() const = 0;
  virtual void SetMaxValue(int value) = 0;
  virtual int Progress() const = 0;
  virtual void SetProgress(int value) = 0;
};

}  // namespace engine
