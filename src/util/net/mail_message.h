#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/date.h"

// The text of a MIME mail, apart from any connection.
namespace util {

struct MailMessage {
  std::string sender;
  std::string recipient;
  std::string subject;
  std::string body;
  std::vector<std::string> attachments;  // Each the result of `MimeEncode`.
};

// The header fields and the Base64 lines of an attachment, named after `file` without its folder.
std::string MimeEncode(std::string_view file, std::string_view data);

// A text of 20 characters, different at each call, to separate the sections of a message.
std::string NewMimeBoundary();

// The message as it follows the DATA command, in pieces of whole lines, without the closing period.
// Every line ends in CR LF, and a period that begins one is doubled.
std::vector<std::string> ComposeMail(const MailMessage& message, const std::string& boundary);

// A local time as mail headers write it: "Tue,  5 Mar 2024 13:05:09 +0100". `bias` is universal
// time less local time, in minutes. Universal time itself is "+0000": "-0000" would say that the
// zone is unknown.
std::string MailDateTime(const runtime::DateTime& local, int bias);

}  // namespace util
