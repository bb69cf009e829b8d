// The utility routines that read stored fields, typed texts and the replies of a mail server.
#include <cstdint>
#include <cstdlib>

#include "base/ascii.h"
#include "util/colors.h"
#include "util/command_template.h"
#include "util/date_text.h"
#include "util/font_string.h"
#include "util/net/send_smtp_email.h"
#include "util/proper_case.h"
#include "util/scrambler.h"
#include "util/scripted_network.h"
#include "util/split.h"
#include "util/text.h"
#include "util/time_text.h"
#include "util/url_text.h"

namespace {

// Aborting kills the process, which is how the fuzzer learns that the current input broke a rule.
void Require(bool holds) {
  if (!holds) std::abort();
}

void CheckRoundTrips(const std::string& text, const std::string& key) {
  const util::Scrambler scrambler(key);
  scrambler.ValScram(text);
  // Each encoding must give back the same bytes, whatever the text holds.
  Require(scrambler.UnScram(scrambler.Scram(text)) == text);
  Require(scrambler.unpwd(scrambler.pwd(text)) == text);
  Require(util::URLunencode(util::URLencode(text)) == text);
  // Form encoding has no decoder of its own here, so its output must stay readable by URLunencode.
  Require(util::URLunencode(util::FormEncode(text)) == text);
}

// The quotes that a program takes for the start or end of an argument.
int CountDelimiters(std::string_view parameters) {
  int count = 0;
  bool escaped = false;
  for (const char c : parameters) {
    if (c == '"' && !escaped) ++count;
    // A backslash escapes the next character unless it is itself escaped: the quote in \" is
    // skipped, the one in \\" is counted.
    escaped = c == '\\' && !escaped;
  }
  return count;
}

void CheckCommand(const std::string& first, const std::string& second) {
  util::FillCommandTemplate(first, {second});
  // The template has four quotes of its own. A count other than four means that an inserted text
  // opened or closed an argument, for instance a second text ending in a backslash that swallows
  // the last quote.
  const auto command = util::FillCommandTemplate(R"(ed "%1%2" "dir\%2")", {first, second});
  Require(command && CountDelimiters(command->parameters) == 4);
}

void CheckMail(const std::string& body, const std::string& replies) {
  util::Peer peer;
  for (const std::string_view block : base::Split(replies, '~'))
    peer.blocks.emplace_back(block.substr(0, 999));
  util::SendSmtpEmail mail(std::make_unique<util::ScriptedNetwork>(peer), "");
  mail.Host_Assign("server");
  // The scripted replies can end the talk at many points, and the check below is meant for a
  // completed one.
  if (mail.SendMail("a", "b", "c", body) != "SUCCESS") return;
  const std::string_view end = "\r\n.\r\nQUIT\r\n";
  // The end is 11 bytes long and its line feed is the second of them, so in 100 received bytes the
  // first lone dot must be found at 90. An earlier one would have ended the mail inside its body.
  Require(peer.received.find("\n.\r") == peer.received.size() - end.size() + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(data, data + size);
  const std::size_t bar = input.find('|');
  std::string first = input.substr(0, bar);
  // Without a bar, find gives npos and npos + 1 wraps to 0, so both texts are then the whole
  // input.
  const std::string second = input.substr(bar + 1);

  CheckRoundTrips(first, second);
  CheckCommand(first, second);
  CheckMail(first, second);
  // The input serves as a picture for the time, and filling it in must keep its length.
  Require(util::TimeStr(first, util::StrToMin(second)).size() == first.size());
  Require(util::DateStr(first, runtime::Date::Today()).size() == first.size());
  util::DateStrYear({}, first);
  util::QuoteSplit(first);
  util::StrTranInsideQuotes(first, second, "", second);
  util::TrueProper(first);
  util::RGBColor(first);
  util::GetFontAttr(first, second);
  return 0;
}
