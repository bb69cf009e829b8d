/*
 * Answers the loader from scripted state and records what it asks for, so that a test can steer an
 * update and inspect it afterwards. AddApplication writes a key file and an installed package and
 * sets up a bare update page; Publish adds links, notes and an archive to that page, so it has to
 * come second. Get finds a page by its URL and returns a response that reads from its own copy and
 * moves the shared clock. Program and package files are plain texts, whose tags and words decide
 * their version, signer and behaviour.
 */
#include "loader/fake_world.h"

#include "base/ascii.h"
#include "base/path.h"
#include "base/whole_file.h"
#include "brixzip/zip_archive.h"
#include "loader/xml_tags.h"
#include "runtime/tables/first_record.h"

namespace loader {
namespace {

class FakeResponse final : public Response {
 public:
  FakeResponse(FakeInternet::Page page, FakeClock& clock) : page_(std::move(page)), clock_(clock) {}

  int Status() const override { return page_.status; }
  std::optional<int64_t> ContentLength() const override { return page_.content_length; }
  // Hands out the body in pieces: with 10 bytes and a buffer of 4, the counts are 4, 4, 2 and 0. A
  // page that breaks off delivers its whole body first and returns nullopt where the 0 would
  // stand.
  std::optional<size_t> Read(std::span<char> buffer) override {
    // Time passes for the final empty read too, so a slow page can use up a time limit without
    // real waiting.
    clock_.now += page_.seconds_per_read;
    const size_t count = page_.body.copy(buffer.data(), buffer.size(), position_);
    position_ += count;
    if (count == 0 && page_.breaks_off) return std::nullopt;
    return count;
  }

 private:
  FakeInternet::Page page_;
  FakeClock& clock_;
  size_t position_ = 0;
};

// Callers take an empty result to mean that the file has no such tag.
std::string Tag(const std::string& path, std::string_view name) {
  return XmlExtractTagContents(base::ReadWholeFile(path), name);
}

// A table of one record whose fields are all texts of one width.
std::string OneRecordTable(const brixzip::NamedContents& fields) {
  constexpr size_t kWidth = 60;
  constexpr size_t kBlock = 32;
  std::string header("\x03\x7E\x01\x01", 4);
  base::AppendLittleEndian<uint32_t>(header, 1);
  // The offset of the first record counts the closing carriage return as well: five fields give 32
  // * 6 + 1 = 193.
  base::AppendLittleEndian(header, static_cast<uint16_t>(kBlock * (fields.size() + 1) + 1));
  // The extra byte is the deletion flag in front of the fields, so five fields give 301.
  base::AppendLittleEndian(header, static_cast<uint16_t>(kWidth * fields.size() + 1));
  header.resize(kBlock);
  // A blank in the flag byte marks the record as not deleted.
  std::string record = " ";
  for (const auto& [name, text] : fields) {
    // The name fills bytes 0 to 10, the type letter is byte 11, and zeros follow up to byte 16,
    // where the width belongs.
    const std::string descriptor = base::PadRight(base::PadRight(name, 11, '\0') + 'C', 16, '\0');
    header += base::PadRight(descriptor + static_cast<char>(kWidth), kBlock, '\0');
    record += base::PadRight(text, kWidth);
  }
  return header + '\r' + record + '\x1A';
}

}  // namespace

void FakeClock::Sleep(double seconds) {
  now += seconds;
  // The callback runs after the clock has moved, so it sees the time at which the sleep ends.
  if (after_sleep) after_sleep();
}

std::unique_ptr<Response> FakeInternet::Get(const std::string& url,
                                            const std::optional<Credentials>&,
                                            const StatusReport&) {
  // Recorded before the lookup and with its query, so failed requests are listed too.
  requests.push_back(url);
  const auto page = pages.find(url.substr(0, url.find('?')));
  // A test can therefore play a dead server by erasing a page.
  if (page == pages.end()) throw ConnectionError("Error: no answer");
  return std::make_unique<FakeResponse>(page->second, clock);
}

void FakeUser::Tell(const std::string& text, const std::string& title) {
  boxes.push_back(title.empty() ? text : '[' + title + "] " + text);
}

Answer FakeUser::Ask(const std::string& text, const std::string& title, Choices) {
  Tell(text, title);
  // An unplanned question throws instead of getting a default answer. Its text is already in boxes
  // by then.
  if (answers.empty()) throw std::logic_error("Unexpected question: " + text);
  const Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

std::string FakePrograms::FileVersion(const std::string& path) { return Tag(path, "launcher"); }

Signature FakePrograms::ReadSignature(const std::string& path) {
  const std::string signer = Tag(path, "signer");
  // The state follows from the signer alone, so kInvalid does not occur here.
  return {signer.empty() ? Signature::State::kNone : Signature::State::kValid, signer};
}

bool FakePrograms::Open(const std::string& target, const std::string& parameters) {
  calls.push_back("Open " + target + ' ' + parameters);
  return shell_works;
}

bool FakePrograms::InstallUpdate(const std::string& path) {
  calls.push_back("InstallUpdate " + base::FileNameOf(path));
  // The marker file must already lie beside the package when the installation starts.
  EXPECT_EQ(base::ReadWholeFile(base::WithExtension(path, ".UPD")), "This is an Updated .APP file");
  const std::string package = base::ReadWholeFile(path);
  if (base::Contains(package, "throws")) throw std::runtime_error("The package broke.");
  return !base::Contains(package, "fails");
}

std::optional<std::string> FakePrograms::AppVer(const std::string& path) {
  if (std::string version = Tag(path, "version"); !version.empty()) return version;
  throw std::runtime_error("The package has no AppVer.");
}

std::vector<std::string> DirectArchives::Extract(const std::string& archive,
                                                 const std::string& folder) {
  brixzip::ZipArchive zip(archive);
  std::vector<std::string> paths(zip.size());
  // The paths keep the order of the archive's entries.
  for (size_t i = 0; i < zip.size(); ++i) paths[i] = zip.Extract(i, folder, true);
  return paths;
}

FakeWorld::FakeWorld() { internet.pages[kScript] = internet.pages[kServlet] = {"<auth>OK</auth>"}; }

void FakeWorld::AddApplication(const std::string& name, const std::string& mode) {
  const std::string page_url = "http://host/" + base::ToLower(name);
  // The update mode and the URL are stored plain, the other fields scrambled. The league's
  // ampersand and trailing blank put the encoding and trimming of request parameters to the test.
  folder.Write(name + ".KEY",
               OneRecordTable({{"DOUPDATE", mode},
                               {"LEAGUENAME", services.scrambler.Scram("North & South ")},
                               {"PRODUCT", services.scrambler.Scram(name + " Pro")},
                               {"VERSION", services.scrambler.Scram("1.0.0    ")},
                               {"UPD_URL", page_url}}));
  folder.Write(name + ".app", "<version>1.0.0</version>");
  // The key file holds the URL without the final slash, while the page is served with it.
  // Assigning a new page also drops the links of earlier calls.
  internet.pages[page_url + '/'] = {"<html></html>"};
}

void FakeWorld::Publish(const std::string& name, brixzip::NamedContents files) {
  if (files.empty()) files = {{name + ".app", "<version>1.1.0</version>"}};
  const std::string page_url = "http://host/" + base::ToLower(name) + '/';
  const std::string stem = base::ToLower(name) + ".1.1.0";
  // Links are appended, so publishing twice repeats them, while the notes and the archive are
  // replaced.
  internet.pages[page_url].body += "<a href=\"" + stem + ".appl\"><a href=\"" + stem + ".info\">";
  internet.pages[page_url + stem + ".info"] = {"What is new"};
  internet.pages[page_url + stem + ".appl"] = {brixzip::BuildZip(files)};
}

std::string FakeWorld::StoredVersion(const std::string& name) const {
  return services.scrambler.UnScram(
      runtime::ReadFirstRecordTexts(data_dir + name + ".KEY")["VERSION"]);
}

std::map<std::string, std::string> FakeWorld::Installed() const {
  std::map<std::string, std::string> files = folder.Snapshot();
  std::erase_if(files, [](const auto& file) { return file.first.ends_with(".appl"); });
  return files;
}

}  // namespace loader
