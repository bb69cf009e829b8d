// The system's dialogs for choosing a file. Each gives nothing when the user cancels.
#pragma once

#include <optional>
#include <string>

#include "win32/windows_api.h"

namespace previewer {

struct FileRequest {
  const char* title = nullptr;
  std::string filter;  // descriptions and patterns, separated by "|"
  const char* default_extension = nullptr;
  std::string folder;
  std::string file_name;
};

// The chosen file's folder becomes the current one, where a document's pictures are looked for.
std::optional<std::string> AskForFileToOpen(HWND owner, const FileRequest& request);

// Asks before an existing file is chosen. The current folder stays.
std::optional<std::string> AskForFileToSave(HWND owner, const FileRequest& request);

}  // namespace previewer
