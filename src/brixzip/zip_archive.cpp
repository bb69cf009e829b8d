/*
 * Checks a ZIP archive completely on opening and extracts its entries later. The constructor opens
 * it through the stream, lists the directory into `entries_`, then unpacks every entry once and
 * discards the bytes. Extract unpacks again from the recorded directory offset. Both passes go
 * through ReadContent and move minizip's single current entry, so calls on one archive must not
 * overlap.
 */
#include "brixzip/zip_archive.h"

#include <minizip/unzip.h>

#include <array>

#include "base/path.h"
#include "base/whole_file.h"
#include "brixzip/entry_name.h"

namespace brixzip {
namespace {

constexpr unsigned kEncryptedFlag = 1;
constexpr unsigned kUtf8Flag = 1 << 11;
constexpr unsigned kStoredMethod = 0;
constexpr const char* kDamagedDirectory = "its directory is damaged";

// minizip copies the function table, so it may be local. The stream it points to may not: it is
// declared before `zip_`, and so is destroyed after it.
unzFile OpenZip(ArchiveStream& stream) {
  zlib_filefunc64_def functions = stream.Functions();
  return unzOpen2_64("", &functions);
}

// Makes each folder from the top down, as a folder needs its parent: for "a\b\c.txt" first "a",
// then "a\b". A name without a separator makes none.
void MakeFolders(const std::string& folder, const std::string& name) {
  for (size_t end = name.find('\\'); end != std::string::npos; end = name.find('\\', end + 1)) {
    base::Files().MakeFolder(base::JoinPath(folder, name.substr(0, end)));
  }
}

}  // namespace

ZipArchive::ZipArchive(const std::string& path, const NameDecoder& decode)
    : path_(path), stream_(path), zip_(OpenZip(stream_), unzClose) {
  if (!zip_) Refuse("it is not a ZIP archive");
  ReadDirectory(decode);
  for (const Entry& entry : entries_) ReadContent(entry, [](std::string_view) {});
}

std::string ZipArchive::Extract(size_t index, const std::string& folder, bool full_path) {
  const Entry& entry = entries_.at(index);
  const std::string name = full_path ? entry.name : base::FileNameOf(entry.name);
  MakeFolders(folder, name);
  std::string path = base::JoinPath(folder, name);
  // A folder entry has no file name after its last separator, so making the folders was all there
  // was to do.
  if (!base::FileNameOf(name).empty()) {
    base::FileReplacement file(path);
    ReadContent(entry, [&](std::string_view bytes) { file.Append(bytes); });
    // Reached only when ReadContent has found the size and CRC right; a damaged entry throws
    // before this and never replaces the existing file.
    file.Commit();
  }
  return path;
}

void ZipArchive::ReadDirectory(const NameDecoder& decode) {
  unz_global_info64 info{};
  if (unzGetGlobalInfo64(zip_.get(), &info) != UNZ_OK) Refuse(kDamagedDirectory);
  // The stored sizes together may not exceed the file's size. In a file of 1000 bytes, a first
  // entry of 600 leaves 400, so a second one of 600 is refused.
  uint64_t room = stream_.size();
  for (uint64_t i = 0; i < info.number_entry; ++i) {
    if ((i == 0 ? unzGoToFirstFile : unzGoToNextFile)(zip_.get()) != UNZ_OK) {
      Refuse(kDamagedDirectory);
    }
    entries_.push_back(ReadCurrentEntry(decode));
    // Entries that share their data would let a small archive unpack almost without end.
    if (entries_.back().stored_size > room) Refuse("its entries overlap");
    room -= entries_.back().stored_size;
  }
}

ZipArchive::Entry ZipArchive::ReadCurrentEntry(const NameDecoder& decode) {
  unz_file_info64 info{};
  std::array<char, 1024> buffer{};
  // A name that fills the buffer or exceeds it is refused rather than cut, since a cut name could
  // pass the checks as another one.
  if (unzGetCurrentFileInfo64(zip_.get(), &info, buffer.data(), buffer.size(), nullptr, 0, nullptr,
                              0) != UNZ_OK ||
      info.size_filename >= buffer.size()) {
    Refuse(kDamagedDirectory);
  }
  std::string stored_name(buffer.data(), info.size_filename);
  // Decoding comes before the path check, so that the check sees the characters that will be used
  // on disk.
  if ((info.flag & kUtf8Flag) != 0 && decode) stored_name = decode(stored_name);

  const std::optional<std::string> name = SafeRelativePath(stored_name);
  if (!name) Refuse("the name \"" + stored_name + "\" is not allowed");
  if ((info.flag & kEncryptedFlag) != 0) Refuse(*name + " is encrypted");
  if (info.compression_method != kStoredMethod && info.compression_method != Z_DEFLATED) {
    Refuse(*name + " is compressed by an unknown method");
  }
  return {*name, info.uncompressed_size, info.compressed_size, unzGetOffset64(zip_.get())};
}

void ZipArchive::ReadContent(const Entry& entry,
                             const std::function<void(std::string_view)>& keep) {
  const std::string damaged = entry.name + " is damaged";
  // The offset leads back to the entry's directory record, so entries can be read in any order.
  if (unzSetOffset64(zip_.get(), entry.directory_offset) != UNZ_OK ||
      unzOpenCurrentFile(zip_.get()) != UNZ_OK) {
    Refuse(damaged);
  }
  std::array<char, 16384> buffer{};
  uint64_t size = 0;
  int count = 0;
  // A negative count is an error and ends the loop just as the end of the data does; it is told
  // apart after closing.
  while ((count = unzReadCurrentFile(zip_.get(), buffer.data(), buffer.size())) > 0) {
    size += static_cast<size_t>(count);
    keep({buffer.data(), static_cast<size_t>(count)});
  }
  // Closing compares the CRC, but only of an entry that was read to its stated size.
  if (unzCloseCurrentFile(zip_.get()) != UNZ_OK || count < 0 || size != entry.size) Refuse(damaged);
}

void ZipArchive::Refuse(const std::string& reason) const {
  throw ArchiveError("Cannot use \"" + path_ + "\": " + reason + '.');
}

}  // namespace brixzip
