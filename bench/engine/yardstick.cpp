// yardstick LISTING PDF: writes the lines of a plain listing with libharu, uncompressed, and prints
// the seconds that took. Reading the listing is not timed.
#include <hpdf.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "base/ascii.h"
#include "base/whole_file.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::vector<std::vector<std::string>> pages;
  const std::string listing = base::ReadWholeFile(argv[1]);
  for (const std::string_view page : base::Split(listing, '\f')) {
    pages.emplace_back();
    for (const std::string_view line : base::Split(page, '\n')) {
      pages.back().emplace_back(base::Trim(line, "\r"));
    }
  }

  const auto start = std::chrono::steady_clock::now();
  HPDF_Doc pdf = HPDF_New(nullptr, nullptr);
  HPDF_Font font = HPDF_GetFont(pdf, "Courier", "WinAnsiEncoding");
  for (const auto& lines : pages) {
    HPDF_Page page = HPDF_AddPage(pdf);
    HPDF_Page_SetFontAndSize(page, font, 12);
    HPDF_Page_BeginText(page);
    float y = 792;
    for (const std::string& line : lines) HPDF_Page_TextOut(page, 0, y -= 13, line.c_str());
    HPDF_Page_EndText(page);
  }
  const HPDF_STATUS status = HPDF_SaveToFile(pdf, argv[2]);
  HPDF_Free(pdf);
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  std::printf("%f\n", taken.count());
  return status == HPDF_OK ? 0 : 1;
}
