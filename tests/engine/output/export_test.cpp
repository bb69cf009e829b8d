/*
 * Exports documents to PDF and checks the result code, the text of the file and what is left after
 * a failure. Export runs the renderer's own drawing pass, so event handlers can stop it or throw
 * in the middle. In each failing case the earlier file must still be there with its old content.
 */
#include "engine/drawing_cases.h"
#include "engine/text/str_funcs.h"
#include "support/failing_file_system.h"

namespace engine {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class ExportTest : public RendererTest {
 protected:
  int Export() { return renderer.MakePDF(nullptr, folder.Path("out.pdf")); }
};

TEST_F(ExportTest, WritesOneCopyOfTheRangeOnPagesWithoutMargins) {
  Load("{LANDSCAPE}one\f{GOTO X=1 Y=2}two\fthree\ffour");
  renderer.SetScale(0.5);
  renderer.CopyCount = 3;
  renderer.JobTitle = "Ledger";
  renderer.PageRangeOn = true;
  renderer.PageRangeFrom = 2;
  renderer.PageRangeTo = 3;
  ASSERT_EQ(Export(), 0);

  const std::string pdf = folder.Read("out.pdf");
  // The file measures in points from the bottom left: X=1 is 72, and Y=2 is 612 - 144 = 468 on a
  // landscape page 612 high. Neither the zoom nor the three copies may show, so the font keeps
  // size 12 and the two pages appear once.
  for (const char* part : {"/Count 2\r\n", "/MediaBox [ 0 0 792 612]", "/Title (Ledger)",
                           "12 Tf\r\n72 468 Td\r\n(two) Tj", "(three)"}) {
    EXPECT_THAT(pdf, HasSubstr(part));
  }
  EXPECT_THAT(pdf, Not(testing::AnyOf(HasSubstr("(one)"), HasSubstr("(four)"))));
  // The export must put the preview's zoom back: half of 100 dots to the inch.
  EXPECT_EQ(renderer.PpiX, 50);
}

TEST_F(ExportTest, AnExportThatDoesNotGetThroughLeavesTheFileAsItWas) {
  folder.Write("out.pdf", "old");
  Load(StrRepeat("a\r\n", 100));

  // A stopped pass gives 4, as does the missing document below, while an exception from a handler
  // gives 2.
  host.on_events = [&] { renderer.StopRendering(); };
  EXPECT_EQ(Export(), 4);

  host.on_events = [] { throw std::bad_alloc(); };
  EXPECT_EQ(Export(), 2);
  EXPECT_EQ(LastErrorText, "MakePDF: Error Rendering Document");

  // Comes last, because the cases above need a document that exists.
  renderer.DocFileName += ".gone";
  EXPECT_EQ(Export(), 4);
  EXPECT_EQ(LastErrorText, "MakePDF: Render Returned Error (error opening document)");
  EXPECT_EQ(folder.Read("out.pdf"), "old");
  EXPECT_FALSE(renderer.RenderBusy());
}

TEST_F(ExportTest, AFailedWriteLeavesTheFileAsItWas) {
  Load(StrRepeat(StrRepeat("a line of a long listing\r\n", 50) + "\f", 40));
  for (const auto failure : {support::FailingFileSystem::Failure::kOnce,
                             support::FailingFileSystem::Failure::kForGood}) {
    int result = 0;
    support::ForEachFailingChange(
        [&] { folder.Write("out.pdf", "old"); }, [&] { result = Export(); },
        [&](bool failed) {
          // A failed write has a result of its own, 3, apart from those of a failed drawing.
          EXPECT_EQ(result, failed ? 3 : 0);
          // Either the old content or a complete PDF with its end mark may be found, nothing in
          // between.
          EXPECT_THAT(folder.Read("out.pdf"), EndsWith(failed ? "old" : "%%EOF\r\n"));
        },
        failure);
  }
  EXPECT_THAT(LastErrorText, StartsWith("MakePDF: "));
}

}  // namespace
}  // namespace engine
