/*
 * Drives the PDF writer through its canvas and compares the bytes of the finished file with what
 * they should be. The fixture names the file, sets a title and begins a document before each test
 * body, so a test draws at once, then ends the document and reads the file back from a temporary
 * folder. Canvas coordinates are 300 to the inch and run downwards, while the file counts 72
 * points to the inch upwards from the bottom of a page 792 points high; the expected numbers
 * follow from that. Font widths come from a fake that also records what it was asked.
 */
#include "engine/pdf/pdf_maker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <sstream>
#include <vector>

#include "base/ascii.h"
#include "support/failing_file_system.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A 72 dpi screen on which a character is half as wide as the font is high.
class NotingMetrics final : public TextMetrics {
 public:
  DeviceSize PixelsPerInch() override { return {72, 72}; }
  // Notes the request before answering, so a test can count measurements as well as see their
  // sizes. Of the style only bold is noted. At 72 pixels per inch a size in points is also the
  // height in pixels, so size 120 gives height 120 and widths of 60.
  FontMetrics Measure(std::string_view face, int size, FontStyle style) override {
    asked.push_back(std::string(face) + " " + std::to_string(size) + (style.bold ? " bold" : ""));
    FontMetrics metrics = {size};
    metrics.widths.fill(size / 2);
    return metrics;
  }

  std::vector<std::string> asked;
};

// The document information as an independent reader shows it, as "Key: value" lines.
std::vector<std::string> ReaderInformation(const std::string& path) {
  // The error stream is merged into the output so that the reader's own complaint appears in the
  // failure message below.
  const std::string command = "pdfinfo -enc UTF-8 '" + path + "' 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  char buffer[4096];
  for (std::size_t count; (count = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
    output.append(buffer, count);
  }
  // Releasing the pipe first keeps the unique_ptr from closing it a second time. The exit status
  // has to be read here, since it tells whether the reader accepted the file.
  EXPECT_EQ(pclose(pipe.release()), 0) << output;
  std::vector<std::string> lines;
  std::istringstream stream(output);
  for (std::string line; std::getline(stream, line);) {
    const std::size_t colon = line.find(':');
    const std::size_t value = line.find_first_not_of(' ', colon + 1);
    // The reader pads after the colon to line up its values. The padding becomes one space, while
    // a line with no colon or no value is kept as it is.
    const bool padded = colon != std::string::npos && value != std::string::npos;
    lines.push_back(padded ? line.substr(0, colon + 1) + " " + line.substr(value) : line);
  }
  return lines;
}

class PdfMakerTest : public testing::Test {
 protected:
  // The document is already open when a test body starts. A test that needs other document
  // information must abort it, change the settings and begin again.
  PdfMakerTest() {
    maker_.SetFileName(folder_.Path("out.pdf"));
    maker_.SetTitle("A (b)\\");
    maker_.BeginDoc();
  }

  // The file, with "|" for each line's end.
  std::string Finish() {
    maker_.EndDoc();
    return base::ReplaceAll(folder_.Read("out.pdf"), "\r\n", "|");
  }

  std::string FinishAndGetOperators() {
    const std::string file = Finish();
    // Both searches find the first match, so this returns the operators of the first page only.
    // The 7 is the length of "stream|", whose bar stands for the line end.
    const std::size_t start = file.find("stream|") + 7;
    return file.substr(start, file.find("endstream") - start);
  }

  support::TempFolder folder_;
  NotingMetrics metrics_;
  // Members are built in this order and destroyed in reverse: the maker is given the metrics, and
  // canvas_ refers to a member of the maker, so both must come after what they use. The folder
  // outlives the maker.
  tPDFMaker maker_{metrics_};
  TRenderingCanvas& canvas_ = maker_.PDFCanvas;
};

TEST_F(PdfMakerTest, ObjectsComeInTheirFixedOrder) {
  // The width is kept in whole points: 2549 * 72 / 300 is 611.76, cut to 611, and 611 * 300 / 72
  // is 2545.83, read back as 2545. The MediaBox below shows the same 611.
  maker_.SetPageWidth(2549);
  EXPECT_EQ(maker_.PageWidth(), 2545);
  maker_.NewPage();
  const std::string file = Finish();
  // The creation time changes from run to run, so this part is matched as a pattern of 14 digits.
  // The dots stand for bars and parentheses, which have a meaning of their own in a pattern.
  EXPECT_THAT(file, testing::ContainsRegex("^%PDF-1.4.1 0 obj.<<./Producer .Pelloran../Author "
                                           ".Pelloran../CreationDate .D:[0-9]{14}\\)"));
  // With two pages, objects 2 to 5 are the page streams, each followed by its length, 7 to 20 the
  // fonts, and 23 and 24 the pages. The first object starts at offset 10 because "%PDF-1.4" and
  // its line end take 10 bytes.
  for (const char* piece : {
           "/Title (A \\(b\\)\\\\)|/ModDate ()|>>|endobj|2 0 obj|<< /Length 3 0 R| >>|stream|"
           "endstream|endobj|3 0 obj|0|endobj|4 0 obj|<< /Length 5 0 R|",
           "|6 0 obj|<< /Type /Outlines|/Count 0|>>|endobj|7 0 obj|<< /Type /Font|/Subtype /Type1|"
           "/Name /F1|/BaseFont /Helvetica|/Encoding /WinAnsiEncoding|>>|",
           "/BaseFont /Symbol|>>|",
           "/BaseFont /ZapfDingbats|>>|endobj|21 0 obj|<< /Type /Pages|/Kids [|23 0 R|24 0 R|]|"
           "/Count 2|>>|endobj|22 0 obj|<< /ProcSet [ /PDF /Text /ImageC]|/XObject << |>>|"
           "/Font << |/F1 7 0 R |",
           "|24 0 obj|<< /Type /Page|/Parent 21 0 R|/MediaBox [ 0 0 611 792]|/Contents 4 0 R|"
           "/Resources 22 0 R|>>|endobj|25 0 obj|<< /Type /Catalog|/Pages 21 0 R|/Outlines 6 0 R|"
           ">>|endobj|xref|0 26|0000000000 65535 f|0000000010 00000 n|",
           "trailer|<< /Size 26|/Root 25 0 R|/Info 1 0 R|>>|startxref|",
       }) {
    EXPECT_THAT(file, HasSubstr(piece));
  }
}

// A reader shows the information as it was given in the code page, though some of its bytes mean
// other characters to a reader by themselves.
TEST_F(PdfMakerTest, TheDocumentInformationReadsAsItWasGiven) {
  // The fixture's document is dropped so that the new settings are in place before the next
  // BeginDoc.
  maker_.AbortDoc();
  TPdfWriter& writer = maker_.Settings();
  writer.TITLE = "Prices in \x80";
  // Byte 17 is the last control character before the range 18 to 1F, which a PDF reader takes for
  // accents. This value therefore stays a plain string with escaped parentheses, while the
  // creator's 18 and 1F force the hexadecimal UTF-16 form.
  writer.Author = "Caf\xE9 (Ltd)\x17";
  writer.Subject = "\x93Quoted\x94 \\ 50\xA0%\x8D";
  writer.Keywords = "\x80(";
  writer.Creator = "a\x18\x1F";
  writer.Producer = "Del\x7F";
  maker_.BeginDoc();
  const std::string file = Finish();
  // In the hexadecimal form FEFF marks UTF-16, the euro byte 80 becomes 20AC, and a parenthesis is
  // written as 0028 with no backslash.
  for (const char* written : {"|/Producer <FEFF00440065006C007F>|/Author (Caf\xE9 \\(Ltd\\)\x17)|",
                              "|/Creator <FEFF00610018001F>|", "|/Keywords <FEFF20AC0028>|"}) {
    EXPECT_THAT(file, HasSubstr(written));
  }

  // The reader prints further lines of its own, so the expected ones need only be among them.
  EXPECT_THAT(ReaderInformation(folder_.Path("out.pdf")),
              testing::IsSupersetOf({
                  "Title: Prices in \xE2\x82\xAC",
                  "Author: Caf\xC3\xA9 (Ltd)\x17",
                  "Subject: \xE2\x80\x9CQuoted\xE2\x80\x9D \\ 50\xC2\xA0%\xC2\x8D",
                  "Keywords: \xE2\x82\xAC(",
                  "Creator: a\x18\x1F",
                  "Producer: Del\x7F",
              }));
}

// Each page adds three objects: its stream, the stream's length and the page itself. Two pages
// make 25 objects, so these 3001 pages make 25 + 3 * 2999 = 9022, and the table, which also counts
// object 0, has 9023 entries.
TEST_F(PdfMakerTest, OffsetsAndLengthsHoldInALargeFile) {
  canvas_.TextOut(0, 0, std::string(600'000, 'x'));
  for (int page = 0; page < 3000; ++page) maker_.NewPage();
  maker_.EndDoc();
  const std::string file = folder_.Read("out.pdf");

  const std::size_t xref = std::stoul(file.substr(file.rfind("startxref") + 11));
  ASSERT_EQ(file.substr(xref, 14), "xref\r\n0 9023\r\n");
  for (std::size_t object = 1; object < 9023; ++object) {
    // The table's heading takes 14 bytes and each entry exactly 20, so entry n starts at 14 + 20 *
    // n. Its first ten digits are the object's offset.
    const std::size_t offset = std::stoul(file.substr(xref + 14 + 20 * object, 10));
    const std::string heading = std::to_string(object) + " 0 obj\r\n";
    ASSERT_EQ(file.substr(offset, heading.size()), heading);
  }
  // The 8 is the length of "stream" with its line end, which leaves the bytes between the two
  // keywords. Object 3 must hold that number.
  const std::size_t length = file.find("endstream") - file.find("stream\r\n") - 8;
  EXPECT_NE(file.find("3 0 obj\r\n" + std::to_string(length) + "\r\n"), std::string::npos);
}

TEST_F(PdfMakerTest, LinesAndRectangles) {
  canvas_.Pen = {kPaletteRelative | 0x0080FF, 2};
  canvas_.LineTo(300, 1);
  canvas_.Pen = {kBlack, 0};
  canvas_.Rectangle(600, 900, 300, 300);
  EXPECT_EQ(FinishAndGetOperators(),
            "0 792 m|72 792 l|2 w|1 0.502 0 RG|1 J|1 j|S|72 576 72 144 re|0 0 0 RG|1 1 1 rg|B|");
}

TEST_F(PdfMakerTest, WhatIsClearPaintsNothing) {
  canvas_.Brush.style = BrushStyle::kClear;
  canvas_.Rectangle(0, 0, 300, 300);
  canvas_.FillRect({0, 0, 300, 300});
  canvas_.Pen.style = PenStyle::kClear;
  canvas_.Rectangle(0, 0, 300, 300);
  // Nothing is painted, but the pen still moves to (300, 300). The last line therefore starts at
  // "72 720".
  canvas_.LineTo(300, 300);
  canvas_.Brush = {0xFF0000, BrushStyle::kSolid};
  canvas_.Rectangle(0, 0, 600, 600);
  canvas_.Pen.style = PenStyle::kSolid;
  canvas_.LineTo(0, 0);
  EXPECT_EQ(FinishAndGetOperators(),
            "0 720 72 72 re|1 w|0 0 0 RG|1 J|1 j|S|0 648 144 144 re|0 0 1 rg|f|"
            "72 720 m|0 792 l|1 w|0 0 0 RG|1 J|1 j|S|");
}

TEST_F(PdfMakerTest, TextIsEscapedAndAnUnknownFaceKeepsThePreviousFont) {
  canvas_.Font = {"arial", 12, {.bold = true, .italic = true}, 0x0000FF};
  canvas_.TextOut(300, 250, "(a)\\\t\x01\r\n\f\xE9\x1F");
  canvas_.Font = {"Wingdings", 24};
  canvas_.TextRect({0, 0, 1, 1}, 0, 0, "b");
  canvas_.Font = {"Symbol", 24, {.bold = true}};
  canvas_.TextOut(0, 0, "c");
  // Text is placed by its baseline, one font size below the given top: 250 units are 60 points,
  // and 792 - 60 - 12 is 720. Wingdings keeps font F4 but takes the new size and colour, and the
  // tiny clip of TextRect leaves no trace.
  EXPECT_EQ(FinishAndGetOperators(),
            "BT|1 0 0 rg|0 Tr|/F4 12 Tf|72 720 Td|(\\(a\\)\\\\\\t\x01\\r\\n\\f\xE9\x1F) Tj|ET|"
            "BT|0 0 0 rg|0 Tr|/F4 24 Tf|0 768 Td|(b) Tj|ET|"
            "BT|0 0 0 rg|0 Tr|/F13 24 Tf|0 768 Td|(c) Tj|ET|");
}

TEST_F(PdfMakerTest, EachFontIsMeasuredOnceAtTenTimesItsSize) {
  for (int round = 0; round < 2; ++round) {
    canvas_.Font = {"COURIER", 12};
    // At size 120 three characters are 3 * 60 = 180 pixels wide; a tenth of that is 18 points, or
    // 75 units. The height of 12 points gives 50 units.
    EXPECT_EQ(canvas_.TextExtent("a(c"), (DeviceSize{75, 50}));
    canvas_.Font = {"Courier New", 12, {.bold = true}};
    canvas_.TextOut(0, 0, "a");
    canvas_.Font = {"Wingdings", 6};
    EXPECT_EQ(canvas_.TextHeight("a"), 25);
  }
  // The second round adds no entry. An unknown face is measured as MS Sans Serif, and its height
  // of 6 points gives the 25 units above.
  EXPECT_THAT(metrics_.asked,
              ElementsAre("Courier New 120", "Courier New 120 bold", "MS Sans Serif 60"));
}

TEST_F(PdfMakerTest, ExtremeValuesDoNotOverflow) {
  canvas_.Font.size = INT_MAX;
  EXPECT_GT(canvas_.TextWidth("wide enough"), 0);
  // These two calls have no expectation on their output; they have only to return.
  canvas_.TextOut(INT_MIN, INT_MAX, "x");
  canvas_.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
}

TEST_F(PdfMakerTest, AnExistingFileSurvivesAnAbortAndEveryFailedWrite) {
  const std::map<std::string, std::string> before = {{"out.pdf", "old"}};
  const std::string more_than_memory_holds(600'000, 'x');
  folder_.Write("out.pdf", "old");
  canvas_.TextOut(0, 0, more_than_memory_holds);
  maker_.AbortDoc();
  // The snapshot covers the whole folder, so a temporary file left behind would fail this as
  // surely as a changed "out.pdf".
  EXPECT_EQ(folder_.Snapshot(), before);

  support::ForEachFailingChange([&] { maker_.BeginDoc(); },
                                [&] {
                                  // Drawing must stay silent even when its write fails; a failure
                                  // may surface from EndDoc instead.
                                  EXPECT_NO_THROW(canvas_.TextOut(0, 0, more_than_memory_holds));
                                  maker_.EndDoc();
                                },
                                [&](bool failed) {
                                  // Either the old file stands alone and unchanged or a complete
                                  // new one has taken its place. A half-written file would fail
                                  // one of the two checks.
                                  EXPECT_EQ(folder_.Snapshot() == before, failed);
                                  EXPECT_EQ(folder_.Read("out.pdf").ends_with("%%EOF\r\n"),
                                            !failed);
                                });
}

}  // namespace
}  // namespace engine
