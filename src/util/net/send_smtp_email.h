#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "util/net/mail_message.h"
#include "util/net/socket_wrapper.h"

namespace util {

// Sends one mail, without authentication, to the SMTP server at `host` and `port`, and appends the
// dialogue to a trace file for as long as that can be written.
class SendSmtpEmail : public SocketWrapper {
 public:
  explicit SendSmtpEmail(std::unique_ptr<Network> network,
                         std::string trace_file = R"(c:\temp\socket.txt)");

  // "SUCCESS", or a text that names the step that failed. `attachments` lists files as `QuoteSplit`
  // reads them. A line end in anything but the body is refused before a connection is made.
  std::string SendMail(const std::string& sender, const std::string& recipient,
                       const std::string& subject, const std::string& body,
                       std::string_view attachments = {});

  // For callers that lead a dialogue of their own: drops replies until one has this code, or until
  // `smtp_responsetimeout` is up.
  bool CorrectResponse(int code);

  bool snd(std::string_view data, bool wait) override;

  int smtp_responsetimeout = 10000;  // Milliseconds that one reply is awaited.

 protected:
  std::string Rd() override;

 private:
  using Clock = std::chrono::steady_clock;

  std::string Deliver(const MailMessage& message);
  bool SendBody(const MailMessage& message);
  // Sends a command and gives the code of its reply.
  std::optional<int> Ask(const std::string& command);
  // Takes the next whole reply, of however many lines, out of the input and gives its code.
  std::optional<int> NextReply(Clock::time_point deadline);
  Clock::time_point Deadline(int timeouts = 1) const;
  void Trace(std::string_view text) const;

  std::string trace_file_;
};

}  // namespace util
