#include "util/net/send_smtp_email.h"

#include <algorithm>
#include <utility>

#include "base/ascii.h"
#include "base/file_system.h"
#include "base/scope_guard.h"
#include "base/whole_file.h"
#include "util/data_files.h"
#include "util/split.h"
#include "util/text.h"

namespace util {
namespace {

constexpr int kDefaultPort = 25;
constexpr int kMillisecondsAfterQuit = 1000;

constexpr int kServiceReady = 220;
constexpr int kDone = 250;
constexpr int kWillForward = 251;
constexpr int kStartMailInput = 354;

constexpr const char* kFromRejected = "ERROR: FROM REJECTED";
constexpr const char* kToRejected = "ERROR: TO REJECTED";
constexpr const char* kBodyRejected = "ERROR: DATA BODY REJECTED";

// Gives the error text for the first file that cannot be attached.
std::optional<std::string> Attach(std::string_view files, MailMessage& message) {
  for (const std::string& name : QuoteSplit(files)) {
    if (base::Trim(name).empty()) continue;
    std::string unreadable = "ERROR LOADING ATTACHMENT \"" + name + '"';
    if (HasLineEnd(name)) return unreadable;
    if (!Exist(name)) return "ATTACHMENT \"" + name + "\" DOES NOT EXIST";
    try {
      message.attachments.push_back(MimeEncode(name, base::ReadWholeFile(name)));
    } catch (const base::FileError&) {
      return unreadable;
    }
  }
  return std::nullopt;
}

// Takes lines off `input` up to the last one of a reply, which has no "-" after its code, and gives
// that code: 0 for a line without one. Nothing when the input runs out first.
std::optional<int> TakeReply(std::string& input) {
  std::optional<int> code;
  std::size_t start = 0;
  for (auto end = input.find('\n'); !code && end != input.npos; end = input.find('\n', start)) {
    const std::string_view line = std::string_view(input).substr(start, end - start);
    if (line.size() < 4 || line[3] != '-') {
      code = static_cast<int>(base::ParseInt(line.substr(0, 3)).value_or(0));
    }
    start = end + 1;
  }
  input.erase(0, start);
  return code;
}

}  // namespace

SendSmtpEmail::SendSmtpEmail(std::unique_ptr<Network> network, std::string trace_file)
    : SocketWrapper(std::move(network)), trace_file_(std::move(trace_file)) {
  port = kDefaultPort;
}

std::string SendSmtpEmail::SendMail(const std::string& sender, const std::string& recipient,
                                    const std::string& subject, const std::string& body,
                                    std::string_view attachments) {
  MailMessage message{.sender = sender, .recipient = recipient, .subject = subject, .body = body};
  if (const auto failure = Attach(attachments, message)) return *failure;
  if (HasLineEnd(sender)) return kFromRejected;
  if (HasLineEnd(recipient)) return kToRejected;
  if (HasLineEnd(subject)) return kBodyRejected;

  const base::ScopeExit disconnect([this] { Disconnect(); });
  if (!Connect()) return "ERROR: COULD NOT CONNECT";
  cin.clear();  // What an earlier server left would pass for this one's greeting.
  return Deliver(message);
}

std::string SendSmtpEmail::Deliver(const MailMessage& message) {
  if (NextReply(Deadline()) != kServiceReady || Ask("HELO " + host()) != kDone) {
    return "ERROR: HELO REJECTED";
  }
  if (Ask("MAIL FROM:<" + message.sender + '>') != kDone) return kFromRejected;
  const std::optional<int> verdict = Ask("RCPT TO:<" + message.recipient + '>');
  if (verdict != kDone && verdict != kWillForward) return kToRejected;
  if (Ask("DATA") != kStartMailInput) return "ERROR: DATA REJECTED";
  if (!SendBody(message)) return kBodyRejected;
  snd("QUIT\r\n", true);
  WaitRd(kMillisecondsAfterQuit);
  return "SUCCESS";
}

bool SendSmtpEmail::SendBody(const MailMessage& message) {
  for (const std::string& piece : ComposeMail(message, NewMimeBoundary())) {
    if (!snd(piece, false)) return false;
  }
  // A server takes longer over the message than over a command.
  return snd("\r\n.\r\n", false) && NextReply(Deadline(3)) == kDone;
}

std::optional<int> SendSmtpEmail::Ask(const std::string& command) {
  return snd(command + "\r\n", false) ? NextReply(Deadline()) : std::nullopt;
}

bool SendSmtpEmail::CorrectResponse(int code) {
  const Clock::time_point deadline = Deadline();
  while (const std::optional<int> reply = NextReply(deadline)) {
    if (reply == code) {
      cin.clear();
      return true;
    }
  }
  return false;
}

std::optional<int> SendSmtpEmail::NextReply(Clock::time_point deadline) {
  while (true) {
    if (const std::optional<int> code = TakeReply(cin)) return code;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    Trace("<<WaitRd>>");
    if (!WaitRd(static_cast<int>(std::min<std::int64_t>(left, INT32_MAX)))) break;
  }
  Trace("\r\n<<CorrectResponse Timeout>>\r\n");
  return std::nullopt;
}

SendSmtpEmail::Clock::time_point SendSmtpEmail::Deadline(int timeouts) const {
  return Clock::now() + (timeouts * std::chrono::milliseconds(smtp_responsetimeout));
}

bool SendSmtpEmail::snd(std::string_view data, bool wait) {
  Trace(">>" + std::string(data) + "\r\n");
  return SocketWrapper::snd(data, wait);
}

std::string SendSmtpEmail::Rd() {
  std::string data = SocketWrapper::Rd();
  if (!data.empty()) Trace("<<" + data + "\r\n");
  return data;
}

void SendSmtpEmail::Trace(std::string_view text) const {
  try {
    const auto mode =
        base::FileExists(trace_file_) ? base::OpenMode::kReadWrite : base::OpenMode::kCreateNew;
    const std::unique_ptr<base::File> file = base::Files().Open(trace_file_, mode);
    file->WriteAt(file->Size(), text);
  } catch (const base::FileError&) {
    return;  // The mail matters more than its trace.
  }
}

}  // namespace util
