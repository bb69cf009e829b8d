/*
 * Checks what a document's header and setup tags do to paper, orientation, tray, font sizes,
 * colour and mark-up version. The settings that the renderer and the printer hold after a load are
 * condensed into one line of text, so a single comparison covers them together. The same renderer
 * reads one document after another, which brings out what must be dropped between them and what
 * the user's own choices must keep.
 */
#include "engine/drawing_cases.h"
#include "support/memory_file_system.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class PrescanTest : public RendererTest {
 protected:
  std::string SetupOf(std::string_view document) {
    Load(document);
    return CurrentSetup();
  }

  std::string CurrentSetup() {
    // The orientation is kept in two places, which must agree.
    EXPECT_EQ(renderer.PaperOrientation, printer.setup.orientation);
    // The word "landscape" is derived from the page measures and not from the orientation setting,
    // so it shows that the measures have followed.
    return "v" + std::to_string(renderer.MarkupVersion) + " paper " +
           std::to_string(printer.setup.paper) + " tray " + std::to_string(renderer.PaperBin) +
           " sizes " + std::to_string(renderer.Cpi10Size) + "," +
           std::to_string(renderer.Cpi12Size) + "," + std::to_string(renderer.Cpi17Size) +
           (renderer.PageWidthIn > renderer.PageHeightIn ? " landscape" : "") +
           (renderer.UseColor ? "" : " mono");
  }
};

// One renderer reads them all, so whatever carried over would show.
TEST_F(PrescanTest, EachDocumentHasItsOwnSetup) {
  // An INIT after an empty first line sets neither version nor paper, while tags further on still
  // choose the tray, where the later one wins. Once the header gives a version, tags on the next
  // lines are ignored, as {PORTRAIT} is in the first case. An unknown paper gives 1 and a tray of
  // 70000 gives 0.
  const std::pair<const char*, const char*> cases[] = {
      {" {init ver=1 paper=A4 orientation=LANSCAPE tray=MANUAL mono=YES}\r\n{PORTRAIT}",
       "v1 paper 9 tray 4 sizes 12,10,7 landscape mono"},
      {"{INIT PAPERSIZE=10X14 TRAY='ENVELOPE MANUAL' MONO}\r\n{FONTSIZE12=9}{FONTSIZE17}",
       "v0 paper 16 tray 6 sizes 12,9,7"},
      {"{INIT VERSION=2 PAPER=10 ORIENTATION=Landscape TRAY=70000}",
       "v2 paper 10 tray 0 sizes 12,10,7 landscape"},
      {"{INIT PAPER=A3_EXTRA_TRANSVERSE}", "v0 paper 68 tray 0 sizes 12,10,7"},
      {"\r\n{INIT VER=1 PAPER=A4}{PAPERTRAY=3}{TRAY=lower}\f{Mono}{LANDSCAPE}",
       "v0 paper 1 tray 2 sizes 12,10,7 landscape mono"},
      {"{INIT PAPER=PAPYRUS}{PORTRAIT}{LANDSCAPE}\\{MONO}", "v0 paper 1 tray 0 sizes 12,10,7"},
      {"{FONTSIZE10=14}data=\"\r\n{LANDSCAPE}", "v0 paper 1 tray 0 sizes 14,10,7"},
  };
  for (const auto& [document, setup] : cases) EXPECT_EQ(SetupOf(document), setup) << document;
}

TEST_F(PrescanTest, TheUsersChoicesCarryOver) {
  printer.user_setup = {Orientation::kLandscape, 5};
  renderer.Cpi17Size = 5;
  Load("{INIT PAPER=A4}{PORTRAIT}{FONTSIZE10=20}{FONTSIZE17=20}");
  // Set after a load, this is a new choice of the user and replaces the document's 20 for good.
  // Cpi17Size, set before the load, has to go back from 20 to 5.
  renderer.Cpi10Size = 13;
  EXPECT_EQ(SetupOf("plain"), "v0 paper 5 tray 0 sizes 13,10,5 landscape");
}

TEST_F(PrescanTest, TheGaugeEndsWithTheLinesRead) {
  support::PlainGauge gauge;
  renderer.PrescanDocument(folder.Write("a", "a\r\nb\r\nc"), &gauge);
  EXPECT_EQ(std::pair(gauge.Progress(), gauge.MaxValue()), std::pair(4, 4));
  renderer.PageCount(&gauge);
  EXPECT_EQ(gauge.Progress(), 4);
  renderer.PrescanDocument(folder.Write("a", "{INIT VER=1}\r\nb\r\nc"), &gauge);
  // A header with a version ends the scan, so the gauge measures one line although the file has
  // three.
  EXPECT_EQ(gauge.MaxValue(), 1);
}

// A document that cannot be read counts as one without a header: nothing of the one before stays
// but its mark-up version.
TEST_F(PrescanTest, AFailureDropsThePreviousSetup) {
  for (const bool opens : {false, true}) {
    support::MemoryFileSystem files;
    Load("{INIT PAPER=A4 ORIENTATION=LANSCAPE TRAY=MANUAL MONO=Y}{FONTSIZE10=20}");
    // Stray names, so that the last check of the round can tell that the standard fonts are back.
    renderer.FixedFontName = renderer.PropFontName = "Arial";
    host.messages.clear();
    // Reads may fail only from here on, because the load above needs them. In the other round the
    // file itself is missing.
    files.reads_fail = opens;
    const std::string path = opens ? renderer.DocFileName : folder.Path("gone");
    EXPECT_FALSE(renderer.PrescanDocument(path, nullptr));
    EXPECT_THAT(host.messages, ElementsAre(StartsWith(opens ? "Error Reading File: "
                                                            : "Cannot Open File: Error opening \"" +
                                                                  path + "\"\r\n")));
    EXPECT_EQ(renderer.DocFileName, path);
    renderer.GetCapacities();
    EXPECT_EQ(CurrentSetup(), "v0 paper 1 tray 0 sizes 12,10,7") << opens;
    EXPECT_EQ(renderer.FixedFontName + ", " + renderer.PropFontName,
              "Courier New, Times New Roman");
  }
  // The header in the loop gives no version, so it takes this one to show that the 3 stays while
  // the mono setting goes.
  Load("{INIT VER=3 MONO=Y}");
  EXPECT_FALSE(renderer.PrescanDocument(folder.Path("gone"), nullptr));
  EXPECT_EQ(CurrentSetup(), "v3 paper 1 tray 0 sizes 12,10,7");
}

}  // namespace
}  // namespace engine
