#include "util/net/mail_message.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "base/ascii.h"
#include "base/path.h"
#include "util/date_text.h"
#include "util/split.h"

namespace util {
namespace {

constexpr std::size_t kBytesPerLine = 57;  // 76 characters of Base64.

void AppendBase64(std::string& text, std::string_view bytes) {
  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::string_view group = bytes.substr(at, 3);
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      bits = (bits << 8) | (i < group.size() ? static_cast<unsigned char>(group[i]) : 0U);
    }
    for (std::size_t i = 0; i < 4; ++i) {
      text += i <= group.size() ? kAlphabet[(bits >> (18 - (6 * i))) % 64] : '=';
    }
  }
}

// An underscore and nine letters or digits from the clock.
std::string UniqueName() {
  static std::int64_t last = 0;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  last = std::max<std::int64_t>(last + 1, now / std::chrono::milliseconds(1));
  std::string name(10, '_');
  std::int64_t rest = last;
  for (std::size_t at = name.size() - 1; at > 0; --at, rest /= 36) {
    name[at] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[rest % 36];
  }
  return name;
}

// Servers disagree about a lone CR or LF, and to some a period after one would end the message.
std::string AsDataLines(std::string_view text) {
  std::string lines;
  for (const std::string& line : SplitLines(text)) {
    lines.append(line.starts_with('.') ? "." : "").append(line).append("\r\n");
  }
  return lines;
}

std::string BodySection(const std::string& body, const std::string& boundary) {
  const bool is_html =
      base::ContainsIgnoreCase(body, "<HTML>") || base::ContainsIgnoreCase(body, "<X-HTML>");
  return "--" + boundary + "\r\nContent-type: text/" + (is_html ? "html" : "plain") +
         "; charset=\"us-ascii\"\r\n\r\n" + AsDataLines(body);
}

std::string TwoDigits(int number) { return base::PadLeft(std::to_string(number), 2, '0'); }

}  // namespace

std::string MimeEncode(std::string_view file, std::string_view data) {
  const std::string name = '"' + base::FileNameOf(file) + '"';
  std::string text = "Content-Type: application/octet-stream; name=" + name + "\r\n";
  text += "Content-Transfer-Encoding: base64\r\n";
  text += "Content-Disposition: attachment; filename=" + name + "\r\n\r\n";
  for (std::size_t at = 0; at < data.size(); at += kBytesPerLine) {
    AppendBase64(text, data.substr(at, kBytesPerLine));
    text += "\r\n";
  }
  return text;
}

std::string NewMimeBoundary() { return UniqueName() + UniqueName(); }

std::vector<std::string> ComposeMail(const MailMessage& message, const std::string& boundary) {
  std::vector<std::string> pieces = {
      "From: " + message.sender + "\r\n",
      "To: " + message.recipient + "\r\n",
      "Subject: " + message.subject + "\r\n",
      "MIME-Version: 1.0\r\nContent-type: multipart/mixed;\r\n\tboundary=\"" + boundary + "\"\r\n",
      "\r\n",
      BodySection(message.body, boundary),
  };
  std::string attachments;
  for (const std::string& attachment : message.attachments) {
    attachments.append("\r\n--").append(boundary).append("\r\n").append(attachment).append("\r\n");
  }
  if (!attachments.empty()) pieces.push_back(std::move(attachments) + "\r\n");
  pieces.push_back("\r\n--" + boundary + "--\r\n");
  return pieces;
}

std::string MailDateTime(const runtime::DateTime& local, int bias) {
  const runtime::Date date = local.date();
  return DOWtoStr(date.weekday()).substr(0, 3) + DateStr(", dd ", date) +
         MonStr(date.month()).substr(0, 3) + DateStr(" YYYY ", date) + TwoDigits(local.hour()) +
         ':' + TwoDigits(local.minute()) + ':' + TwoDigits(local.second()) +
         (bias <= 0 ? " +" : " -") + TwoDigits(std::abs(bias) / 60) +
         TwoDigits(std::abs(bias) % 60);
}

}  // namespace util
