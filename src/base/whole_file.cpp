/*
 * Reads files whole, and replaces them through a temporary file that takes over the old one's name
 * at the end. A FileReplacement creates that file beside the target, gathers small appends in a
 * buffer and writes them at a running offset. Commit writes the rest, flushes, closes and renames,
 * in that order. It may succeed only once, and nothing may be appended after it, because the file
 * is closed by then.
 */
#include "base/whole_file.h"

#include <limits>
#include <random>
#include <utility>

#include "base/path.h"

namespace base {
namespace {

constexpr size_t kBufferSize = size_t{1} << 16;

// Upper case only, since names that differ in case alone are one name on Windows.
std::string RandomCharacters() {
  constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  static std::minstd_rand generator{std::random_device()()};
  std::string characters(6, '\0');
  for (char& c : characters) c = kAlphabet[generator() % kAlphabet.size()];
  return characters;
}

// No file when the name is taken.
NewFile TryCreate(const std::string& path) {
  try {
    // kCreateNew tests and creates in one step, so two processes cannot both get the name.
    return {path, Files().Open(path, OpenMode::kCreateNew)};
  } catch (const FileError& error) {
    if (error.reason() != FileError::Reason::kAlreadyExists) throw;
    return {};
  }
}

// The temporary file goes into the target's own folder, since a rename in one step cannot cross
// volumes. For "C:\a\b.txt" it could be "C:\a\~4K0ZQ9.TMP".
NewFile CreateBeside(const std::string& path, std::string_view preferred_name) {
  if (const auto existing = Files().Stat(path); existing && existing->read_only) {
    throw FileError(FileError::Reason::kAccessDenied, "The file is read-only", path);
  }
  NewFile created;
  if (!preferred_name.empty()) created = TryCreate(JoinPath(FolderOf(path), preferred_name));
  if (!created.file) created = CreateUniqueFile(JoinPath(FolderOf(path), "~"), ".TMP");
  return created;
}

}  // namespace

NewFile CreateUniqueFile(std::string_view path_prefix, std::string_view suffix) {
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    NewFile created = TryCreate(std::string(path_prefix).append(RandomCharacters()).append(suffix));
    if (created.file) return created;
  }
  throw FileError(FileError::Reason::kAlreadyExists, "No free temporary name", path_prefix);
}

FileReplacement::FileReplacement(std::string path, std::string_view temporary_name)
    : path_(std::move(path)), temporary_(CreateBeside(path_, temporary_name)) {}

FileReplacement::~FileReplacement() {
  // On Windows a removed file keeps its name while it is open, so it is closed first.
  temporary_.file.reset();
  if (!committed_) TryRemove(temporary_.path);
}

void FileReplacement::Append(std::string_view bytes) {
  // With 60000 bytes held, a piece of 10000 would pass 65536, so the buffer is written out and the
  // piece then buffered. A piece of 65536 or more finds the buffer empty below, which keeps the
  // bytes in order.
  if (buffer_.size() + bytes.size() > kBufferSize) {
    Write(buffer_);
    buffer_.clear();
  }
  if (bytes.size() >= kBufferSize) {
    Write(bytes);
  } else {
    buffer_.append(bytes);
  }
}

void FileReplacement::AppendFile(const std::string& source_path) {
  const auto source = Files().Open(source_path, OpenMode::kRead);
  for (uint64_t offset = 0;; offset += kBufferSize) {
    const std::string block = source->Read(offset, kBufferSize);
    Append(block);
    // A short block marks the end, so a file of exactly 65536 bytes takes a second, empty read.
    if (block.size() < kBufferSize) return;
  }
}

void FileReplacement::Commit() {
  Write(buffer_);
  buffer_.clear();
  // Flushed before the rename, so that the name does not pass to content that is not yet on the
  // disk.
  temporary_.file->Flush();
  temporary_.file.reset();
  Files().Rename(temporary_.path, path_);
  // Set last, so that after a failed rename the destructor still removes the temporary file.
  committed_ = true;
}

void FileReplacement::Write(std::string_view bytes) {
  if (bytes.empty()) return;
  temporary_.file->WriteAt(written_, bytes);
  written_ += bytes.size();
}

std::string ReadWholeFile(const std::string& path) {
  return Files().Open(path, OpenMode::kRead)->Read(0, std::numeric_limits<size_t>::max());
}

void ReplaceWholeFile(const std::string& path, std::string_view content,
                      std::string_view temporary_name) {
  FileReplacement replacement(path, temporary_name);
  replacement.Append(content);
  replacement.Commit();
}

void CopyWholeFile(const std::string& from, const std::string& to) {
  FileReplacement replacement(to);
  replacement.AppendFile(from);
  replacement.Commit();
}

}  // namespace base
