/*
 * Downloads a document over HTTP into a temporary file, piece by piece, and hands the path to the
 * caller. FetchFromWeb owns the file until the transfer has succeeded and turns exceptions into
 * messages, while Transfer reports a bad status or an empty body itself and returns false. The
 * go_on callback runs between pieces, which is where a caller can cancel.
 */
#include "previewer/commands/web_fetch.h"

#include <vector>

#include "base/file_system.h"
#include "base/scope_guard.h"
#include "previewer/model/names.h"
#include "win32/error.h"
#include "win32/http.h"
#include "win32/message_box.h"
#include "win32/registry_access.h"

namespace previewer {
namespace {

constexpr const char* kInternetSettings =
    R"(\Software\Microsoft\Windows\CurrentVersion\Internet Settings)";
// Also the most that is read between two questions to go_on.
constexpr size_t kPieceSize = size_t{64} * 1024;

// Empty when the user has switched none on.
std::string UsersProxy() {
  win32::TRegistry registry;
  // The order matters: the value is looked for after the key has opened, and read after it is
  // known to exist.
  const bool enabled =
      registry.OpenKey(kInternetSettings, false, KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS) &&
      registry.ValueExists("ProxyEnable") && registry.ReadInteger("ProxyEnable") > 0;
  return enabled ? ProxyAddressOf(registry.ReadString("ProxyServer")).value_or("") : "";
}

void ShowTransferError(DWORD code, const std::string& description) {
  win32::ShowMessage("Error Code:" + std::to_string(code) + "\r\n" + description,
                     "Error Transferring File");
}

bool Transfer(win32::HttpGet& get, const std::string& path, const std::function<bool()>& go_on) {
  get.Connect();
  get.OpenRequest();
  get.Send();
  // Integer division keeps the first digit, so 200 and 204 pass while 404 gives 4 and is refused.
  // This comes before the file is opened, so an error page is not saved as the document.
  if (const int status = get.StatusCode(); status / 100 != 2) {
    ShowTransferError(status, "The server did not send the document.");
    return false;
  }

  const auto file = base::Files().Open(path, base::OpenMode::kReadWrite);
  std::vector<char> piece(kPieceSize);
  uint64_t size = 0;
  // A count of 0 marks the end of the body. The running size is also the next offset: after a
  // piece of 65536 bytes, the following one is written at 65536.
  while (const size_t count = get.Read(piece)) {
    file->WriteAt(size, {piece.data(), count});
    size += count;
    if (!go_on()) return false;
  }
  if (size == 0) win32::ShowMessage("No file was retrieved from the server", "Error");
  return size > 0;
}

}  // namespace

std::optional<std::string> FetchFromWeb(const std::string& url,
                                        const std::function<bool()>& go_on) {
  try {
    win32::HttpGet get(url, {.agent = "QM3", .proxy = UsersProxy()});
    std::string path = MakeTempFileName();
    // Removes the file on a refusal, a cancellation or an exception. Transfer's file object is
    // gone by then, since it is local to that function. After Dismiss the file belongs to the
    // caller.
    base::ScopeExit remove([&] { base::TryRemove(path); });
    if (!Transfer(get, path, go_on)) return std::nullopt;
    remove.Dismiss();
    return path;
  } catch (const win32::Error& error) {
    ShowTransferError(error.code(), error.what());
  } catch (const std::exception& error) {
    win32::ShowUnhandledError(error);
  }
  return std::nullopt;
}

}  // namespace previewer
