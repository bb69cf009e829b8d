#include "util/zip_file.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

#include "base/ascii.h"
#include "base/whole_file.h"
#include "util/byte_packing.h"

namespace util {
namespace {

constexpr const char* kTableAlias = "cZipFile";
constexpr std::size_t kLargestPiece = 16'000'000;

// The highest 32-bit number is no size: it announces the 64-bit extension of the format.
constexpr std::uint64_t kLargestSize = 0xFFFFFFFE;
constexpr std::uint16_t kLargestCount = 0xFFFF;
constexpr std::size_t kEndRecordSize = 22;

constexpr std::size_t kZlibHeaderSize = 2;
constexpr std::size_t kZlibCheckSize = 4;

// How the entries of one kind are marked.
struct Kind {
  std::uint16_t version_needed;
  std::uint16_t method;
  std::uint32_t attributes;
};
constexpr Kind kDirectory{10, 0, 16};
constexpr Kind kFile{20, 8, 32};

std::string Word(std::uint64_t number) { return num2word(static_cast<std::uint16_t>(number)); }
std::string Long(std::uint64_t number) { return num2dword(static_cast<std::uint32_t>(number)); }

const Bytef* ZlibBytes(std::string_view data) {
  return reinterpret_cast<const Bytef*>(data.data());
}

[[noreturn]] void ThrowBeyondLimits() {
  throw runtime::Error(runtime::ErrorCode::kValueOverflow,
                       "The archive would exceed the limits of the ZIP format.");
}

}  // namespace

struct zipFile::Entry {
  Kind kind;
  std::string_view name;
  std::string_view stored = {};
  std::uint64_t size = 0;
  std::uint64_t crc = 0;
};

zipFile::zipFile(runtime::Runtime& runtime)
    : screen_(runtime.screen()), environment_(runtime.tables()) {
  Init();
}

void zipFile::Init() {
  if (environment_.tables().Find(kTableAlias)) return;
  environment_.tables().CreateTemporary(kTableAlias, {{"length", runtime::FieldType::kNumber, 8},
                                                      {"buffer", runtime::FieldType::kMemo}});
}

void zipFile::add_dir(std::string_view name) { Add({kDirectory, name}); }

bool zipFile::add_file(std::string_view data, std::string_view name) {
  if (data.size() > kLargestSize) ThrowBeyondLimits();
  const std::string compressed = gzCompress(data);
  if (compressed.empty()) return false;
  const std::string_view deflated =
      std::string_view(compressed)
          .substr(kZlibHeaderSize, compressed.size() - kZlibHeaderSize - kZlibCheckSize);
  Add({kFile, name, deflated, data.size(), crc32_z(0, ZlibBytes(data), data.size())});
  return true;
}

bool zipFile::AddFileByName(const std::string& path, std::string_view name) {
  std::string data;
  try {
    if (base::Files().Open(path, base::OpenMode::kRead)->Size() > kLargestSize) ThrowBeyondLimits();
    data = base::ReadWholeFile(path);
  } catch (const base::FileError&) {
    return false;
  }
  return add_file(data, name);
}

void zipFile::AddToDataSec(std::string_view piece) {
  RequireRoomFor(piece.size());
  if (spilled() || usecursor || datasec_len_ + piece.size() > kLargestPiece) {
    pieces_ = Spill(piece, spilled() ? pieces_ : Spill(datasec_, 0));
    datasec_ = "%OVERFLOW%";
    datasec_.shrink_to_fit();
  } else {
    datasec_ += piece;
  }
  datasec_len_ += piece.size();
}

std::string zipFile::file() const {
  if (spilled()) {
    throw runtime::Error(runtime::ErrorCode::kGeneral, "ZipFile Buffer Overflow Caught.");
  }
  return datasec_ + ctrl_dir_ + std::string(eof_ctrl_dir) + FooterStr();
}

void zipFile::WriteFile(const std::string& path) const {
  base::FileReplacement archive(path);
  if (!spilled()) archive.Append(datasec_);
  for (runtime::RecordNumber piece = 1; piece <= pieces_; ++piece) {
    table().GoTo(piece);
    archive.Append(table().Get("buffer").text());
  }
  archive.Append(ctrl_dir_);
  archive.Append(std::string(eof_ctrl_dir) + FooterStr());
  archive.Commit();
}

std::string zipFile::FooterStr() const {
  const std::string count = Word(static_cast<std::uint64_t>(ctrl_dir_cnt_));
  return count + count + Long(ctrl_dir_.size()) + Long(datasec_len_) + Word(0);
}

std::string zipFile::PackField(std::string_view format, std::int64_t number) {
  if (format == "V") return Long(static_cast<std::uint64_t>(number));
  return format == "v" ? Word(static_cast<std::uint64_t>(number)) : "";
}

std::string zipFile::gzCompress(std::string_view data) {
  const std::uint64_t length = data.size();
  const std::uint64_t room = std::max<std::uint64_t>(100, length + length / 50 + 12);
  if (room > std::numeric_limits<uLong>::max()) return {};
  auto size = static_cast<uLong>(room);
  std::string compressed(size, '\0');
  const int result = compress(reinterpret_cast<Bytef*>(compressed.data()), &size, ZlibBytes(data),
                              static_cast<uLong>(length));
  compressed.resize(result == Z_OK ? size : 0);
  return compressed;
}

bool zipFile::UnitTest() {
  for (const std::string folder : {"dir1/", "dir2/"}) {
    add_dir(folder);
    for (const char* name : {"file1.txt", "file2.txt"}) {
      if (add_file("This is a test of the ZIP writer.", folder + name)) continue;
      screen_.PrintLine("Error Adding File");
      return false;
    }
  }
  WriteFile(R"(c:\temp\test.zip)");
  return true;
}

void zipFile::Add(const Entry& entry) {
  if (ctrl_dir_cnt_ == kLargestCount || entry.name.size() > kLargestCount) ThrowBeyondLimits();
  const std::string name = base::ReplaceAll(entry.name, "\\", "/");
  const std::string sizes = Long(entry.crc) + Long(entry.stored.size()) + Long(entry.size);
  // What both records say: no flags, no time, no date and no extra field.
  const std::string common = Word(entry.kind.version_needed) + Word(0) + Word(entry.kind.method) +
                             Word(0) + Word(0) + sizes + Word(name.size()) + Word(0);

  std::string local = "PK\3\4" + common + name;
  local.append(entry.stored).append(sizes);
  const std::string central = "PK\1\2" + Word(0) + common + Word(0) + Word(0) + Word(0) +
                              Long(entry.kind.attributes) + Long(old_offset()) + name;
  RequireRoomFor(std::uint64_t{local.size()} + central.size());
  AddToDataSec(local);
  ctrl_dir_ += central;
  ++ctrl_dir_cnt_;
}

void zipFile::RequireRoomFor(std::uint64_t bytes) const {
  if (datasec_len_ + ctrl_dir_.size() + kEndRecordSize + bytes > kLargestSize) ThrowBeyondLimits();
}

// Writes the bytes to the records after the first `pieces`, and returns the new count.
runtime::RecordNumber zipFile::Spill(std::string_view bytes, runtime::RecordNumber pieces) {
  do {
    const std::string_view piece = bytes.substr(0, kLargestPiece);
    if (++pieces > table().RecordCount()) table().Append();
    table().GoTo(pieces);
    table().Change({.values = {{"length", piece.size()}, {"buffer", piece}}});
    bytes.remove_prefix(piece.size());
  } while (!bytes.empty());
  return pieces;
}

runtime::WorkArea& zipFile::table() const { return environment_.tables().Named(kTableAlias); }

}  // namespace util
