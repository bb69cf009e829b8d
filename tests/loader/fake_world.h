// Stand-ins for the server, the user, the clock and the programs, around a real temporary folder
// with real key files and archives.

#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "brixzip/zip_builder.h"
#include "loader/services.h"
#include "support/temp_folder.h"

namespace loader {

struct FakeClock final : Clock {
  double Uptime() override { return now; }
  double SecondsSinceMidnight() override { return now; }
  void Sleep(double seconds) override;

  double now = 36000;
  std::function<void()> after_sleep;
};

struct FakeInternet final : Internet {
  struct Page {
    std::string body;
    int status = 200;
    std::optional<int64_t> content_length = {};
    bool breaks_off = false;
    double seconds_per_read = 0;
  };

  explicit FakeInternet(FakeClock& time) : clock(time) {}
  std::unique_ptr<Response> Get(const std::string& url, const std::optional<Credentials>&,
                                const StatusReport&) override;

  FakeClock& clock;
  std::map<std::string, Page> pages;  // By URL without its query. No other URL is answered.
  std::vector<std::string> requests;
};

struct FakeUser final : User {
  void Tell(const std::string& text, const std::string& title) override;
  Answer Ask(const std::string& text, const std::string& title, Choices) override;
  void ShowWait(const std::string& text) override { waits.push_back(wait = text); }
  void ClearWait() override { wait.clear(); }
  void FlashWait(const std::string& text, double) override { waits.push_back(text); }
  bool EscapePressed() override { return escape; }
  void CopyErrorDetails(const std::exception& error) override { clipboard = error.what(); }

  std::deque<Answer> answers;
  bool escape = false;
  std::vector<std::string> boxes;  // Each as "[title] text", or the text alone.
  std::vector<std::string> waits;
  std::string wait;
  std::string clipboard;
};

// A program file here is a text such as "<launcher>2.0</launcher><signer>Us</signer>". A package
// installs unless it holds "fails" or "throws", and its version is that of its <version> tag.
struct FakePrograms final : Programs, Packages {
  std::string FileVersion(const std::string& path) override;
  bool IsLauncher(const std::string& path) override { return !FileVersion(path).empty(); }
  Signature ReadSignature(const std::string& path) override;
  bool Open(const std::string& target, const std::string& parameters) override;
  bool InstallUpdate(const std::string& path) override;
  std::optional<std::string> AppVer(const std::string& path) override;

  bool shell_works = true;
  std::vector<std::string> calls;
};

struct DirectArchives final : Archives {
  bool EnsureBrixZip() override { return usable; }
  std::vector<std::string> Extract(const std::string& archive, const std::string& folder) override;

  bool usable = true;
};

class FakeWorld : public ::testing::Test {
 protected:
  static constexpr const char* kScript = "http://host/update/UpdateApp.php";
  static constexpr const char* kServlet = "http://host/servlet/UpdateApp";

  FakeWorld();

  // Writes NAME.KEY and NAME.app for version 1.0.0, with the update page "http://host/name".
  void AddApplication(const std::string& name, const std::string& mode);
  // Puts version 1.1.0 on that page; by default its archive holds just a sound package.
  void Publish(const std::string& name, brixzip::NamedContents files = {});
  std::string StoredVersion(const std::string& name) const;
  // The folder's files, less downloaded archives.
  std::map<std::string, std::string> Installed() const;

  support::TempFolder folder;
  const std::string data_dir = folder.path() + '\\';
  DirectArchives archives;
  FakeClock clock;
  FakeInternet internet{clock};
  FakePrograms programs;
  FakeUser user;
  Services services{.folders = {data_dir, data_dir, data_dir},
                    .launcher = {data_dir + "RUNNING.EXE", "1.27.0.0", {}},
                    .update_host = "host",
                    .scrambler = util::Scrambler(),
                    .archives = archives,
                    .clock = clock,
                    .internet = internet,
                    .packages = programs,
                    .programs = programs,
                    .user = user};
};

}  // namespace loader
