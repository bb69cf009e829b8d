#include "loader/applications.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "base/ascii.h"
#include "base/path.h"
#include "loader/version.h"
#include "runtime/tables/first_record.h"
#include "util/data_files.h"

namespace loader {
namespace {

using Record = std::map<std::string, std::string, base::LessIgnoreCase>;

constexpr const char* kMode = "DoUpdate";
constexpr const char* kLeague = "LeagueName";
constexpr const char* kProduct = "Product";
constexpr const char* kVersion = "Version";
constexpr const char* kPageUrl = "Upd_Url";
constexpr std::array kFields = {kMode, kLeague, kProduct, kVersion, kPageUrl};
constexpr std::array kScrambledFields = {kLeague, kProduct, kVersion};

std::string Trimmed(std::string_view text) { return std::string(base::Trim(text)); }

Record ReadRecord(const std::string& key_file) {
  const auto texts = runtime::ReadFirstRecordTexts(key_file);
  return {texts.begin(), texts.end()};
}

std::optional<Record> ReadApplicationRecord(const std::string& key_file) {
  if (!util::IsDBF(key_file)) return std::nullopt;
  try {
    Record record = ReadRecord(key_file);
    if (std::ranges::all_of(kFields, [&](const char* name) { return record.contains(name); })) {
      return record;
    }
  } catch (const std::exception&) {
    return std::nullopt;  // A damaged or locked key file must not keep the application from
                          // starting.
  }
  return std::nullopt;
}

bool IsIntact(const Record& record, const util::Scrambler& scrambler) {
  return std::ranges::all_of(kScrambledFields,
                             [&](const char* name) { return scrambler.ValScram(record.at(name)); });
}

Application Describe(const std::string& key_file, const Record& record,
                     const util::Scrambler& scrambler) {
  std::string page_url = Trimmed(record.at(kPageUrl));
  if (!page_url.ends_with('/')) page_url += '/';
  return {.key_file = key_file,
          .name = base::StemOf(key_file),
          .league = Trimmed(scrambler.UnScram(record.at(kLeague))),
          .product = Trimmed(scrambler.UnScram(record.at(kProduct))),
          .version = scrambler.UnScram(record.at(kVersion)),
          .page_url = page_url,
          .mode = Trimmed(record.at(kMode))};
}

}  // namespace

std::vector<Application> FindApps(Services& services) {
  std::vector<Application> applications;
  for (const std::string& key_file : FilesMatching(services.folders.gcDataDir, "*.KEY")) {
    const std::optional<Record> record = ReadApplicationRecord(key_file);
    if (!record || base::ToUpper(record->at(kMode)).starts_with(kModeNever)) continue;
    if (IsIntact(*record, services.scrambler)) {
      applications.push_back(Describe(key_file, *record, services.scrambler));
    } else {
      services.user.Tell("Key File " + key_file + " is Invalid", "");
    }
  }
  return applications;
}

std::string ReadUpdateMode(const std::string& key_file) {
  return Trimmed(ReadRecord(key_file)[kMode]);
}

void StoreUpdateMode(const std::string& key_file, std::string_view mode) {
  runtime::RewriteFirstRecordText(key_file, kMode, mode);
}

void StoreVersion(Services& services, const std::string& key_file, std::string version) {
  version.resize(kVersionTextLength, ' ');
  runtime::RewriteFirstRecordText(key_file, kVersion, services.scrambler.Scram(version));
}

}  // namespace loader
