/*
 * Runs the system's open and save dialogs through one helper, which is handed the flags and the
 * API function to call. The suggested name goes in and the chosen path comes back through the same
 * buffer.
 */
#include "previewer/dialogs/file_dialogs.h"

#include <commdlg.h>

#include <algorithm>

namespace previewer {
namespace {

constexpr DWORD kLongestPath = 4096;

std::optional<std::string> Ask(HWND owner, const FileRequest& request, DWORD flags,
                               decltype(GetOpenFileNameA)* run) {
  // The dialog wants each part ended by a null and an empty part last: "Text files|*.TXT" becomes
  // "Text files\0*.TXT\0", and c_str() adds the closing null.
  std::string filter = request.filter + '|';
  std::replace(filter.begin(), filter.end(), '|', '\0');
  std::string path = request.file_name;
  // Pads with nulls, which end the suggested name and leave room for the answer.
  path.resize(kLongestPath);

  OPENFILENAMEA dialog = {
      .lStructSize = sizeof dialog,
      .hwndOwner = owner,
      .lpstrFilter = filter.c_str(),
      .lpstrFile = path.data(),
      .nMaxFile = kLongestPath,
      .lpstrInitialDir = request.folder.empty() ? nullptr : request.folder.c_str(),
      .lpstrTitle = request.title,
      .Flags = flags | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
      .lpstrDefExt = request.default_extension};
  if (!run(&dialog)) return std::nullopt;
  return path.substr(0, path.find('\0'));
}

}  // namespace

std::optional<std::string> AskForFileToOpen(HWND owner, const FileRequest& request) {
  return Ask(owner, request, OFN_FILEMUSTEXIST, GetOpenFileNameA);
}

std::optional<std::string> AskForFileToSave(HWND owner, const FileRequest& request) {
  return Ask(owner, request, OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR, GetSaveFileNameA);
}

}  // namespace previewer
