#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/drawing/device.h"
#include "engine/pdf/pdf_output.h"

namespace engine {

struct PdfInfo {
  std::string_view producer;
  std::string_view author;
  std::string_view creator;
  std::string_view keywords;
  std::string_view subject;
  std::string_view title;
};

// The object structure of a PDF 1.4 file, around page contents that the caller writes. The order of
// the objects is fixed: the information, each page's contents and their length, the outlines, the
// fourteen fonts, the page tree, the resources, the pages and the catalog.
class PdfFile {
 public:
  // Begins the file and its first page.
  PdfFile(std::string path, const PdfInfo& info);

  void NextPage();
  // Ends the last page and puts the file in its place, or throws. `page_size` is in points.
  void Finish(DeviceSize page_size);

  int page_count() const { return page_count_; }

  // Where the open page's operators go.
  PdfOutput& bytes() { return bytes_; }

 private:
  // Returns the new object's number.
  int BeginObject();
  void EndObject();
  int NextObject() const;

  void WriteInfo(const PdfInfo& info);
  void BeginContents();
  void EndContents();
  int WriteOutlines();
  int WriteBaseFonts();
  int WritePages();
  int WriteResources(int first_font);
  void WritePage(int page, DeviceSize size, int parent, int resources);
  int WriteCatalog(int pages, int outlines);
  void WriteXref(int catalog);

  PdfOutput bytes_;
  std::vector<std::int64_t> object_offsets_;
  std::int64_t contents_start_ = 0;
  int page_count_ = 0;
};

}  // namespace engine
