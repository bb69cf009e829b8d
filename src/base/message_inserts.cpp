/*
 * Replaces the inserts of a message in one pass from left to right. FillInserts copies the text
 * between percent signs and asks InsertLength how much to skip; it searches only the message, not
 * its own output, so a "%1" in the subject survives.
 */
#include "base/message_inserts.h"

#include "base/ascii.h"

namespace base {
namespace {

constexpr size_t kMostInsertDigits = 2;

// The length of the insert that begins with the "%" at `start`, or 0 where none begins there.
size_t InsertLength(std::string_view message, size_t start) {
  size_t end = start + 1;
  while (end < message.size() && end - start <= kMostInsertDigits && IsDigit(message[end])) ++end;
  // The first test also keeps a "%" at the very end from being read past.
  if (end == start + 1 || message[start + 1] == '0') return 0;  // "%0" ends a message.
  // "%1!s!" gives 5, while "%1!" lacks the closing mark and gives 2.
  if (end < message.size() && message[end] == '!') {
    const size_t format_end = message.find('!', end + 1);
    if (format_end != std::string_view::npos) end = format_end + 1;
  }
  return end - start;
}

}  // namespace

std::string FillInserts(std::string_view message, std::string_view subject) {
  std::string filled;
  size_t done = 0;
  for (size_t percent = message.find('%'); percent != std::string_view::npos;
       percent = message.find('%', done)) {
    filled += message.substr(done, percent - done);
    // Tested first, so that "%%1" gives "%1" and not "%" and the subject.
    if (message.substr(percent, 2) == "%%") {
      filled += '%';
      done = percent + 2;
    } else if (const size_t length = InsertLength(message, percent); length > 0) {
      filled += subject;
      done = percent + length;
    } else {
      filled += '%';
      done = percent + 1;
    }
  }
  return filled + std::string(message.substr(done));
}

}  // namespace base
