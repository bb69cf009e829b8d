#include "loader/time_left.h"

#include <algorithm>
#include <cmath>

#include "base/ascii.h"
#include "base/rounding.h"

namespace loader {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kNoon = 12 * kHour;
constexpr int kDay = 24 * kHour;
constexpr double kSettlingSeconds = 5;

std::string TwoDigits(int number) { return base::PadLeft(std::to_string(number), 2, '0'); }

std::string StartText(double marker) {
  const int start = std::max(base::Truncate(marker), 0);
  const int hour = start / kHour % 12;
  return "Started " + std::to_string(hour == 0 ? 12 : hour) + ':' +
         TwoDigits(start % kHour / kMinute) + ':' + TwoDigits(start % kMinute) +
         (marker > kNoon ? " PM" : "AM");
}

std::string Amount(double count, std::string_view unit) {
  if (!(count > 0)) return "";
  return ' ' + std::to_string(base::Round(count)) + ' ' + std::string(unit) +
         (count > 1 ? "s" : "");
}

std::string RemainingText(double seconds) {
  return " (about" + Amount(std::floor(seconds / kHour), "hour") +
         Amount(std::floor(std::fmod(seconds, kHour) / kMinute), "minute") +
         Amount(std::fmod(seconds, kMinute), "second") + " remaining)";
}

}  // namespace

std::string TimeLeft(double& marker, int64_t progress, int64_t total, std::string_view format,
                     double now) {
  const std::string letters = base::ToUpper(format);
  const auto wanted = [&](char letter) { return letters.find(letter) != std::string::npos; };

  std::string text;
  if (wanted('P')) {
    text = std::to_string(progress) + " out of " + std::to_string(total) + " complete";
  }
  if (marker == 0 || total == 0 || progress == 0) {
    marker = now;
    return text;
  }
  if (wanted('S')) text += (text.empty() ? "" : "\r") + StartText(marker);

  const double elapsed = now - marker + (now < marker ? kDay : 0);
  if (wanted('R') && total > progress && !(wanted('D') && elapsed < kSettlingSeconds)) {
    const auto done = static_cast<double>(progress);
    if (wanted('S')) text += '\r';
    text += RemainingText(elapsed * (static_cast<double>(total) - done) / done);
  }
  return text;
}

}  // namespace loader
