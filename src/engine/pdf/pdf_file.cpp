/*
 * Writes the numbered objects of a PDF one after another and notes where each begins, for the
 * table at the end. The constructor opens the first page, NextPage closes one and opens another,
 * and Finish adds all that the pages share. Several references point to objects not yet written,
 * with numbers worked out from the fixed order, so adding or moving an object means changing that
 * arithmetic as well. For one page the information is 1, contents and length 2 and 3, outlines 4,
 * fonts 5 to 18, page tree 19, resources 20, page 21 and catalog 22.
 */
#include "engine/pdf/pdf_file.h"

#include <array>
#include <ctime>
#include <utility>

#include "base/ascii.h"
#include "engine/pdf/pdf_fonts.h"

namespace engine {
namespace {

constexpr int kFontCount = static_cast<int>(kPdfBaseFonts.size());

std::string LocalTimeDigits() {
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  // Without a local time the result is empty, and the creation date is left with only its prefix.
  if (local == nullptr) return {};
  std::array<char, 32> digits;
  return {digits.data(), std::strftime(digits.data(), digits.size(), "%Y%m%d%H%M%S", local)};
}

std::string PadOffset(std::int64_t offset) {
  return base::PadLeft(std::to_string(offset), 10, '0');
}

}  // namespace

PdfFile::PdfFile(std::string path, const PdfInfo& info) : bytes_(std::move(path)) {
  bytes_.WriteLine("%PDF-1.4");
  WriteInfo(info);
  BeginContents();
}

void PdfFile::NextPage() {
  EndContents();
  BeginContents();
}

void PdfFile::Finish(DeviceSize page_size) {
  EndContents();
  const int outlines = WriteOutlines();
  const int first_font = WriteBaseFonts();
  const int pages = WritePages();
  const int resources = WriteResources(first_font);
  for (int page = 1; page <= page_count_; ++page) WritePage(page, page_size, pages, resources);
  // The catalog is written while the argument is evaluated, so its offset is noted before the
  // table begins.
  WriteXref(WriteCatalog(pages, outlines));
  bytes_.Commit();
}

int PdfFile::NextObject() const { return static_cast<int>(object_offsets_.size()) + 1; }

int PdfFile::BeginObject() {
  const int number = NextObject();
  // The offset must be that of the object's number, so it is taken before the line is written. The
  // number is read first, since this entry raises the next one.
  object_offsets_.push_back(bytes_.size());
  bytes_.WriteLine(number, " 0 obj");
  return number;
}

void PdfFile::EndObject() { bytes_.WriteLine("endobj"); }

void PdfFile::WriteInfo(const PdfInfo& info) {
  // The texts are used only during construction, so the views in PdfInfo need not live longer.
  const auto entry = [this](std::string_view key, std::string_view text) {
    bytes_.Write(key);
    bytes_.Write(" ");
    bytes_.WriteTextString(text);
    bytes_.WriteLine();
  };
  BeginObject();
  bytes_.WriteLine("<<");
  entry("/Producer", info.producer);
  entry("/Author", info.author);
  entry("/CreationDate", "D:" + LocalTimeDigits());
  entry("/Creator", info.creator);
  entry("/Keywords", info.keywords);
  entry("/Subject", info.subject);
  entry("/Title", info.title);
  entry("/ModDate", "");
  bytes_.WriteLine(">>");
  EndObject();
}

void PdfFile::BeginContents() {
  ++page_count_;
  const int contents = BeginObject();
  // The length is unknown until the page ends, so the stream refers to the next object, which
  // EndContents writes.
  bytes_.WriteLine("<< /Length ", contents + 1, " 0 R");
  bytes_.WriteLine(" >>");
  bytes_.WriteLine("stream");
  // Taken after the line end of "stream", as only the bytes that follow count toward the length.
  contents_start_ = bytes_.size();
}

void PdfFile::EndContents() {
  // Measured before "endstream" is written, which is not part of the contents.
  const std::int64_t length = bytes_.size() - contents_start_;
  bytes_.WriteLine("endstream");
  EndObject();
  BeginObject();
  bytes_.WriteLine(length);
  EndObject();
}

int PdfFile::WriteOutlines() {
  const int outlines = BeginObject();
  bytes_.WriteLine("<< /Type /Outlines");
  bytes_.WriteLine("/Count 0");
  bytes_.WriteLine(">>");
  EndObject();
  return outlines;
}

int PdfFile::WriteBaseFonts() {
  const int first_font = NextObject();
  int index = 0;
  for (const std::string_view name : kPdfBaseFonts) {
    BeginObject();
    bytes_.WriteLine("<< /Type /Font");
    bytes_.WriteLine("/Subtype /Type1");
    // Names count from 1 and indexes from 0, so Courier at index 4 is /F5. WriteResources must use
    // the same names.
    bytes_.WriteLine("/Name /F", index + 1);
    bytes_.WriteLine("/BaseFont /", name);
    // A symbol font has none of the glyphs that this encoding names, and would show nothing.
    if (index < kPdfFirstSymbolFont) bytes_.WriteLine("/Encoding /WinAnsiEncoding");
    bytes_.WriteLine(">>");
    EndObject();
    ++index;
  }
  return first_font;
}

int PdfFile::WritePages() {
  const int pages = BeginObject();
  // Foretells the objects that Finish writes next: the resources directly after this one, then the
  // pages in order. With the tree at 19, page 1 is 21.
  const int resources = pages + 1;
  bytes_.WriteLine("<< /Type /Pages");
  bytes_.WriteLine("/Kids [");
  for (int page = 1; page <= page_count_; ++page) bytes_.WriteLine(resources + page, " 0 R");
  bytes_.WriteLine("]");
  bytes_.WriteLine("/Count ", page_count_);
  bytes_.WriteLine(">>");
  EndObject();
  return pages;
}

int PdfFile::WriteResources(int first_font) {
  const int resources = BeginObject();
  bytes_.WriteLine("<< /ProcSet [ /PDF /Text /ImageC]");
  bytes_.WriteLine("/XObject << ");
  bytes_.WriteLine(">>");
  bytes_.WriteLine("/Font << ");
  // The fonts were written in one run, so the first number is enough to find them all: in a file
  // of one page, /F1 is object 5 and /F14 is 18.
  for (int i = 0; i < kFontCount; ++i) bytes_.WriteLine("/F", i + 1, " ", first_font + i, " 0 R ");
  bytes_.WriteLine(">>");
  bytes_.WriteLine(">>");
  EndObject();
  return resources;
}

void PdfFile::WritePage(int page, DeviceSize size, int parent, int resources) {
  BeginObject();
  bytes_.WriteLine("<< /Type /Page");
  bytes_.WriteLine("/Parent ", parent, " 0 R");
  bytes_.WriteLine("/MediaBox [ 0 0 ", size.width, " ", size.height, "]");
  // Object 1 is the information and each page before took two numbers, contents and length, so
  // page 3 has its contents in object 6.
  bytes_.WriteLine("/Contents ", 2 * page, " 0 R");
  bytes_.WriteLine("/Resources ", resources, " 0 R");
  bytes_.WriteLine(">>");
  EndObject();
}

int PdfFile::WriteCatalog(int pages, int outlines) {
  const int catalog = BeginObject();
  bytes_.WriteLine("<< /Type /Catalog");
  bytes_.WriteLine("/Pages ", pages, " 0 R");
  bytes_.WriteLine("/Outlines ", outlines, " 0 R");
  bytes_.WriteLine(">>");
  EndObject();
  return catalog;
}

void PdfFile::WriteXref(int catalog) {
  const std::int64_t start = bytes_.size();
  // One more than the objects written, because the table also counts the free entry 0.
  const int entries = NextObject();
  bytes_.WriteLine("xref");
  bytes_.WriteLine("0 ", entries);
  bytes_.WriteLine("0000000000 65535 f");
  // Readers find an entry by its position, so each must be exactly 20 bytes: ten digits, a space,
  // five digits, a space, the letter and CR LF.
  for (const std::int64_t offset : object_offsets_) bytes_.WriteLine(PadOffset(offset), " 00000 n");
  bytes_.WriteLine("trailer");
  bytes_.WriteLine("<< /Size ", entries);
  bytes_.WriteLine("/Root ", catalog, " 0 R");
  // The constructor writes the information before any other object, which makes it number 1.
  bytes_.WriteLine("/Info 1 0 R");
  bytes_.WriteLine(">>");
  bytes_.WriteLine("startxref");
  bytes_.WriteLine(start);
  bytes_.WriteLine("%%EOF");
}

}  // namespace engine
