// The socket classes against a scripted peer, for what a real server does not do on demand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scripted_network.h"
#include "support/temp_folder.h"
#include "util/net/http_socket_wrapper.h"
#include "util/net/send_smtp_email.h"

namespace util {
namespace {

using testing::HasSubstr;

class Sockets : public testing::Test {
 protected:
  Sockets() { mail_.Host_Assign("server"); }

  Peer peer_;
  support::TempFolder folder_;
  HttpSocketWrapper http_{std::make_unique<ScriptedNetwork>(peer_)};
  SendSmtpEmail mail_{std::make_unique<ScriptedNetwork>(peer_), folder_.Path("trace.txt")};
};

TEST_F(Sockets, ReactToASendErrorByItsKind) {
  EXPECT_FALSE(http_.SendData("x"));
  EXPECT_EQ(http_.lasterror, 10057);
  peer_.room = 0;
  for (const auto& [error, state, handle] :
       {std::tuple{10055, 7, 4}, std::tuple{10058, 0, 4}, std::tuple{10054, 0, -1}}) {
    peer_.error = error;
    ASSERT_TRUE(http_.Connect("server"));
    EXPECT_FALSE(http_.SendData("x"));
    EXPECT_EQ(std::tuple(http_.lasterror, http_.State_Access(), http_.hsocket()),
              std::tuple(error, state, handle));
  }
}

TEST_F(Sockets, ForgetAnUnknownHost) {
  EXPECT_FALSE(mail_.Connect("nowhere"));
  EXPECT_EQ(mail_.host() + mail_.ip, "");
  EXPECT_EQ(mail_.State_Access(), -1);
  EXPECT_EQ(mail_.SendMail("a", "b", "c", "d"), "ERROR: COULD NOT CONNECT");
}

TEST_F(Sockets, PostWithFeedbackAndKeepTheWholeAnswer) {
  peer_.blocks = {"HTTP/1.0 200 OK\r\n", "\r\nbody", ""};
  std::vector<double> percentages;
  const std::string form(250, 'x');
  EXPECT_TRUE(http_.HttpPost("server", "/f", form, [&](double p) { percentages.push_back(p); }));
  EXPECT_THAT(percentages, testing::ElementsAre(0, 40, 80, 100));
  EXPECT_EQ(peer_.received,
            "POST /f HTTP/1.0\r\nContent-Type:application/x-www-form-urlencoded\r\nAccept: */*\r\n"
            "Accept-Language: en-us\r\nAccept-Encoding: gzip, deflate\r\n"
            "User-Agent: Mozilla/4.0\r\nHost: server\r\nContent-Length: 250\r\n"
            "Pragma: no-cache\r\n\r\n" +
                form);
  EXPECT_EQ(http_.cErrors, ";0");
  EXPECT_EQ(http_.PeekData(), "HTTP/1.0 200 OK\r\n\r\nbody");
  EXPECT_EQ(http_.GetData(), "HTTP/1.0 200 OK\r\n\r\nbody");
  EXPECT_EQ(http_.BytesReceived_Access(), 0U);
}

TEST_F(Sockets, ReportARequestThatWasNotSent) {
  EXPECT_FALSE(http_.HttpGet("server", "/ HTTP/1.0\r\nCookie: x"));
  EXPECT_EQ(peer_.connections, 0);
  peer_.room = 20;
  EXPECT_FALSE(http_.HttpGet("server", "/"));
}

TEST_F(Sockets, MatchEachMailCommandWithItsOwnReply) {
  // Replies of several lines, and lines that arrive in pieces.
  const std::deque<std::string> replies = {
      "220-a\r\n220 b\r\n", "250-c\r\n250 d\r\n", "250 e\r\n", "250\r\n", "354 f\r\n", "250 g\r\n"};
  const std::vector<std::string> steps = {"HELO", "HELO", "FROM", "TO", "DATA", "DATA BODY"};
  for (std::size_t step = 0; step <= steps.size(); ++step) {
    peer_.blocks.clear();
    for (std::size_t i = 0; i < replies.size(); ++i) {
      const std::string reply = i == step ? "550 no\r\n" : replies[i];
      peer_.blocks.insert(peer_.blocks.end(), {reply.substr(0, 2), reply.substr(2)});
    }
    EXPECT_EQ(mail_.SendMail("a", "b", "c", "d", " "),
              step < steps.size() ? "ERROR: " + steps[step] + " REJECTED" : "SUCCESS");
    EXPECT_EQ(mail_.hsocket(), -1);
  }
  EXPECT_THAT(folder_.Read("trace.txt"),
              HasSubstr(">>RCPT TO:<b>\r\n\r\n<<WaitRd>><<25\r\n<<WaitRd>><<0\r\n\r\n>>DATA"));
  EXPECT_EQ(mail_.SendMail("a", "b", "c", "d"), "ERROR: HELO REJECTED");
  EXPECT_THAT(folder_.Read("trace.txt"), testing::EndsWith("<<CorrectResponse Timeout>>\r\n"));
}

TEST_F(Sockets, PassOverOtherRepliesInACallersOwnDialogue) {
  peer_.blocks = {"250 earlier\r\n", "354 go on\r\n", "550 no\r\n"};
  ASSERT_TRUE(mail_.Connect());
  EXPECT_TRUE(mail_.CorrectResponse(354));
  EXPECT_FALSE(mail_.CorrectResponse(250));
}

TEST_F(Sockets, RefuseABadMailBeforeConnecting) {
  EXPECT_EQ(mail_.SendMail("a>\r\nRSET", "b", "c", "d"), "ERROR: FROM REJECTED");
  EXPECT_EQ(mail_.SendMail("a", "b\n", "c", "d"), "ERROR: TO REJECTED");
  EXPECT_EQ(mail_.SendMail("a", "b", "c\rBcc: e", "d"), "ERROR: DATA BODY REJECTED");
  EXPECT_EQ(mail_.SendMail("a", "b", "c", "d", "e\nf"), "ERROR LOADING ATTACHMENT \"e\nf\"");
  EXPECT_EQ(mail_.SendMail("a", "b", "c", "d", "no.txt"), "ATTACHMENT \"no.txt\" DOES NOT EXIST");
  folder_.Write("e.txt", "");
  EXPECT_THAT(mail_.SendMail("a", "b", "c", "d", '"' + folder_.Path("*.txt") + '"'),
              testing::StartsWith("ERROR LOADING ATTACHMENT"));
  EXPECT_EQ(peer_.connections, 0);
}

TEST(MailText, CannotEndTheMessageEarly) {
  const auto pieces = ComposeMail({.body = ".a\r\n.\nb\r.\r<html>"}, "B");
  EXPECT_EQ(pieces.at(5),
            "--B\r\nContent-type: text/html; charset=\"us-ascii\"\r\n\r\n"
            "..a\r\n..\r\nb\r\n..\r\n<html>\r\n");
}

TEST(MailText, HasShortBase64LinesAndAZonedDate) {
  EXPECT_THAT(
      MimeEncode(R"(C:\dir\a.bin)", std::string(58, '\xFF')),
      testing::EndsWith("filename=\"a.bin\"\r\n\r\n" + std::string(76, '/') + "\r\n/w==\r\n"));
  const auto time = runtime::DateTime::FromParts(runtime::Date::FromParts(2024, 3, 5), 13, 5, 9);
  EXPECT_EQ(MailDateTime(time, -330), "Tue,  5 Mar 2024 13:05:09 +0530");
  EXPECT_EQ(MailDateTime(time, 300), "Tue,  5 Mar 2024 13:05:09 -0500");
  EXPECT_EQ(MailDateTime(time, 0), "Tue,  5 Mar 2024 13:05:09 +0000");
}

}  // namespace
}  // namespace util
