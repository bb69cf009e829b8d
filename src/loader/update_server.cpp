#include "loader/update_server.h"

#include <algorithm>

#include "base/ascii.h"
#include "base/file_system.h"
#include "base/whole_file.h"
#include "loader/read_url.h"
#include "loader/xml_tags.h"
#include "util/url_text.h"

namespace loader {
namespace {

constexpr const char* kScriptPath = "/update/UpdateApp.php";
constexpr const char* kServletPath = "/servlet/UpdateApp";
constexpr const char* kNoReply = ".NULL.";

std::string Key(const char* name, std::string_view value) {
  return std::string("&") + name + '=' + util::URLencode(value);
}

std::string QueryStart(const Application& application) {
  return "?prg=XXXX" + Key("app", application.name);
}

std::string OnServer(const Services& services, const char* path) {
  return "http://" + services.update_host + path;
}

std::optional<std::string> CustomEndpoint(const Folders& folders) {
  const std::string path = folders.gcDataDir + "UpdateUrl.UPD";
  if (!base::FileExists(path)) return std::nullopt;
  std::string text = base::ReadWholeFile(path);
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return std::string(base::Trim(text));
}

bool IsProperReply(const std::optional<std::string>& reply) {
  return reply && base::ContainsIgnoreCase(*reply, "<AUTH>") &&
         !base::ContainsIgnoreCase(*reply, "500 INTERNAL SERVER ERROR");
}

}  // namespace

Permission AskServlet(Services& services, const Application& application) {
  const std::optional<std::string> reply = ReadServerText(
      services, OnServer(services, kServletPath) + QueryStart(application) +
                    Key("ver", application.version) + Key("league", application.league));
  return {reply && !base::Contains(*reply, "<auth>REFUSED</auth>"), reply.value_or(kNoReply)};
}

Permission AskUpdateScript(Services& services, const Application& application) {
  const std::string query =
      QueryStart(application) + Key("league", application.league) + Key("ver", application.version);
  const std::optional<std::string> custom = CustomEndpoint(services.folders);
  std::optional<std::string> reply =
      ReadServerText(services, custom.value_or(OnServer(services, kScriptPath)) + query);
  if (!custom && !IsProperReply(reply)) {
    reply = ReadServerText(services, OnServer(services, kServletPath) + query);
  }
  return {reply && XmlExtractTagContents(*reply, "auth").starts_with("OK"),
          reply.value_or(kNoReply)};
}

UpdatePage ReadUpdatePage(Services& services, const Application& application) {
  const std::string& url = application.page_url;
  const std::optional<std::string> text = ReadServerText(services, url);
  if (!text) return {"", {{"Socket Error", "Could not load update page from " + url}}};
  if (base::ContainsIgnoreCase(*text, "404 NOT FOUND")) {
    return {"", {{"Not Found", "Update page not found at " + url}}};
  }
  return {*text, std::nullopt};
}

bool IsLoopbackHost(std::string_view host) {
  // Where the name ends and its port begins. A bracket that is not closed gives the empty name.
  const size_t end = host.starts_with('[') ? host.find(']') + 1 : host.find(':');
  if (end < host.size() && host[end] != ':') return false;
  const std::string_view name = host.substr(0, end);
  if (base::EqualsIgnoreCase(name, "localhost") || name == "[::1]") return true;
  return name.starts_with("127.") &&
         std::ranges::all_of(name, [](char c) { return base::IsDigit(c) || c == '.'; });
}

}  // namespace loader
