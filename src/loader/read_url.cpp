#include "loader/read_url.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/ascii.h"
#include "base/file_system.h"

namespace loader {
namespace {

constexpr double kErrorNoticeSeconds = 2;
constexpr double kServerTextSeconds = 30;
constexpr int64_t kServerTextBytes = int64_t{16} << 20;
constexpr size_t kLargestBuffer = size_t{16} << 20;
constexpr size_t kBytesPerWrite = size_t{256} << 10;

enum class Ending { kWhole, kCancelled, kBroken };

// One request, from connecting to the last byte.
class Reader {
 public:
  Reader(Services& services, const ReadOptions& options)
      : services_(services), options_(options), start_(services.clock.Uptime()) {}

  // False when there is no answer.
  bool Connect(const std::string& url) {
    try {
      if (!IsWebAddress(url)) throw ConnectionError(kNotAWebAddress);
      response_ = services_.internet.Get(url, options_.credentials,
                                         [this](const std::string& status) { Report(status); });
    } catch (const ConnectionError& error) {
      Report(error.what());
      if (!options_.feedback) services_.user.FlashWait(error.what(), kErrorNoticeSeconds);
      return false;
    }
    transfer_.content_length = response_->ContentLength();
    Report("Starting to Read File...");
    return true;
  }

  bool HasSuccessStatus() const { return response_->Status() / 100 == 2; }

  Ending ReadBody(const std::function<void(std::string_view)>& keep) {
    buffer_.resize(std::clamp<size_t>(options_.buffer_size, 1, kLargestBuffer));
    transfer_.status = "Reading File...";
    while (const std::optional<size_t> count = response_->Read(buffer_)) {
      transfer_.bytes_read += static_cast<int64_t>(*count);
      transfer_.last_buffer = {buffer_.data(), *count};
      keep(transfer_.last_buffer);
      if (options_.feedback && !options_.feedback(transfer_)) return Ending::kCancelled;
      if (*count == 0) return FellShort() ? Ending::kBroken : Ending::kWhole;
      if (IsBeyondLimits()) break;
    }
    return Ending::kBroken;
  }

  void Finish() {
    response_.reset();
    Report("Finished Reading");
  }

 private:
  // The code is the Internet API's own for a scheme that it does not know.
  static constexpr const char* kNotAWebAddress = "Error: Cannot open URL. (Err #12006)";

  void Report(const std::string& status) {
    transfer_.status = status;
    if (options_.feedback) options_.feedback(transfer_);
  }

  bool FellShort() const { return transfer_.bytes_read < transfer_.content_length.value_or(0); }

  bool IsBeyondLimits() const {
    return (options_.most_bytes && transfer_.bytes_read > *options_.most_bytes) ||
           (options_.most_seconds && services_.clock.Uptime() - start_ > *options_.most_seconds);
  }

  Services& services_;
  const ReadOptions& options_;
  double start_;
  std::unique_ptr<Response> response_;
  std::vector<char> buffer_;
  Transfer transfer_;
};

void RemoveIfThere(const std::string& path) {
  try {
    base::Files().Remove(path);
  } catch (const base::FileError& error) {
    if (error.reason() != base::FileError::Reason::kNotFound) throw;
  }
}

// Reads may be tiny for the sake of the feedback, so they are gathered into larger writes.
bool SaveBody(Reader& reader, const std::string& path) {
  const std::unique_ptr<base::File> file = base::Files().Open(path, base::OpenMode::kCreate);
  uint64_t written = 0;
  std::string pending;
  const auto write = [&] {
    file->WriteAt(written, pending);
    written += pending.size();
    pending.clear();
  };
  const Ending ending = reader.ReadBody([&](std::string_view bytes) {
    pending += bytes;
    if (pending.size() >= kBytesPerWrite) write();
  });
  write();
  return ending == Ending::kWhole;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  return base::StartsWithIgnoreCase(url, "http://") || base::StartsWithIgnoreCase(url, "https://");
}

std::optional<std::string> ReadURL(Services& services, const std::string& url,
                                   const ReadOptions& options) {
  Reader reader(services, options);
  if (!reader.Connect(url)) return std::nullopt;
  std::string body;
  const Ending ending = reader.ReadBody([&](std::string_view bytes) { body += bytes; });
  reader.Finish();
  if (ending == Ending::kBroken) return std::nullopt;
  return body;
}

std::optional<bool> ReadURL(Services& services, const std::string& url, const ReadOptions& options,
                            const std::string& output_file) {
  Reader reader(services, options);
  if (!reader.Connect(url)) return std::nullopt;
  bool saved = false;
  try {
    RemoveIfThere(output_file);  // Whatever the answer, an older file must not pass for it.
    saved = reader.HasSuccessStatus() && SaveBody(reader, output_file);
  } catch (const base::FileError&) {
    saved = false;
  }
  reader.Finish();
  return saved;
}

std::optional<std::string> ReadServerText(Services& services, const std::string& url) {
  ReadOptions options;
  options.most_seconds = kServerTextSeconds;
  options.most_bytes = kServerTextBytes;
  return ReadURL(services, url, options);
}

}  // namespace loader
