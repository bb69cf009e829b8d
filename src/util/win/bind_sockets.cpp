#include "base/whole_file.h"
#include "runtime/binding/class_binder.h"
#include "util/byte_packing.h"
#include "util/net/http_socket_wrapper.h"
#include "util/net/send_smtp_email.h"
#include "util/url_text.h"
#include "util/win/time_zone.h"
#include "util/win/windows_library.h"
#include "util/win/winsock_network.h"

namespace util {
namespace {

using runtime::Value;
using Text = const std::string&;

template <typename Wrapper>
struct OverWinsock : Wrapper {
  OverWinsock() : Wrapper(StartWinsock()) {}
};

// Assigning to these two read-only properties is no error.
void State_Assign(SocketWrapper&, const Value&) {}
void BytesReceived_Assign(SocketWrapper&, const Value&) {}

std::size_t HandOver(std::string data, Value& output) {
  output = std::move(data);
  return output.text().size();
}

// Binds a class with all the members of SocketWrapper.
template <typename Wrapper>
auto BindSocketClass(runtime::Library& library, const std::string& name) {
  using Self = SocketWrapper;
  return runtime::BindClass<OverWinsock<Wrapper>>(library, name)
      .Property("host", &Self::host, &Self::Host_Assign)
      .Property("state", &Self::State_Access, &State_Assign)
      .Property("bytesreceived", &Self::BytesReceived_Access, &BytesReceived_Assign)
      .Property("hsocket", &Self::hsocket)
      .Field("ip", &Self::ip)
      .Field("port", &Self::port)
      .Field("serverresponsetimeout", &Self::serverresponsetimeout)
      .Field("waitforread", &Self::waitforread)
      .Field("lasterror", &Self::lasterror)
      .Field("cin", &Self::cin)
      .Field("cErrors", &Self::cErrors)
      .Method("Connect", &Self::Connect)
      .Method("Disconnect", &Self::Disconnect)
      .Method("Close", &Self::Close)
      .Method("snd", &Self::snd)
      .Method("SendData", &Self::SendData)
      .Method("WaitRd",
              [](Self& self, std::optional<int> milliseconds) {
                return milliseconds ? self.WaitRd(*milliseconds) : self.WaitRd();
              })
      .Method("RefreshBuffer", &Self::RefreshBuffer)
      .Method("PeekData", [](Self& self, Value& out) { return HandOver(self.PeekData(), out); })
      .Method("GetData", [](Self& self, Value& out) { return HandOver(self.GetData(), out); })
      .Method("URLencode", &FormEncode)
      .Method("decl", [](Self&) {})  // The linker has declared the library's functions already.
      .Method("buf2dword", &buf2dword)
      .Method("num2dword", &num2dword)
      .Method("num2word", &num2word);
}

HttpSocketWrapper::Feedback FeedbackTo(const Value& listener) {
  if (!listener.is_object() || !listener.object()->HasMethod("Feedback")) return nullptr;
  return [object = listener.object()](double percentage) {
    Value argument = percentage;
    object->CallMethod("Feedback", {&argument, 1});
  };
}

}  // namespace

void BindSockets(runtime::Library& library) {
  BindSocketClass<SocketWrapper>(library, "SocketWrapper");

  BindSocketClass<SendSmtpEmail>(library, "SendSmtpEmail")
      .Field("smtp_responsetimeout", &SendSmtpEmail::smtp_responsetimeout)
      .Method("SendMail",
              [](SendSmtpEmail& self, Text sender, Text recipient, Text subject, Text body,
                 std::optional<std::string_view> attachments) {
                return self.SendMail(sender, recipient, subject, body, attachments.value_or(""));
              })
      .Method("CorrectResponse", &SendSmtpEmail::CorrectResponse)
      .Method("MimeEncode",
              [](Text file, const std::optional<std::string>& data) {
                return MimeEncode(file, data ? *data : base::ReadWholeFile(file));
              })
      .Method("GetSMTPDateTime", [](SendSmtpEmail&) {
        return MailDateTime(SystemLocalTime(), GetTimeZone().current_bias);
      });

  BindSocketClass<HttpSocketWrapper>(library, "HttpSocketWrapper")
      .Method("HttpGet", &HttpSocketWrapper::HttpGet)
      .Method("HttpPost", [](HttpSocketWrapper& self, Text server, Text path, Text data,
                             const Value& listener) {
        return self.HttpPost(server, path, data, FeedbackTo(listener));
      });
}

}  // namespace util
