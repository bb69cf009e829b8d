/*
 * Checks the small rules that the previewer follows for its command line, names, sheet layout,
 * marquee, clicks and form feeds. Much of it feeds tables of inputs to plain functions. The
 * temporary files and the form feeds work on real folders: the first through the TEMP variable,
 * the second by loading a report into the renderer, converting it and reading the file back.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <stdexcept>

#include "base/scope_guard.h"
#include "engine/support/renderer_rig.h"
#include "previewer/model/command_line.h"
#include "previewer/model/form_feeds.h"
#include "previewer/model/marquee.h"
#include "previewer/model/names.h"
#include "previewer/model/sheet_layout.h"
#include "previewer/model/triple_click.h"
#include "support/failing_file_system.h"

namespace previewer {
namespace {

using Words = std::vector<std::string>;
using Pair = std::pair<const char*, const char*>;

TEST(CommandLineTest, SwitchesTakeOnePrefixAndAnyCase) {
  for (const char* word : {"-noregserver", "/NoRegServer"}) {
    EXPECT_TRUE(HasSwitch(Words{"", "a", word}, "NOREGSERVER")) << word;
  }
  // A doubled prefix, a value after the name or a missing prefix is no match.
  for (const char* word : {"NOREGSERVER", "//NOREGSERVER", "/NOREGSERVER=1", "", "/"}) {
    EXPECT_FALSE(HasSwitch(Words{word}, "NOREGSERVER")) << word;
  }
}

TEST(CommandLineTest, LastDocumentWinsAndOnlySlashSwitchesCount) {
  // The later of two documents counts. Here "-D" sets nothing and is not taken for a document
  // either, though HasSwitch accepts a dash.
  const auto line = CommandLine::Parse(Words{"a.txt", "/p", "B.txt", "", "-D", "/view", "/other"});
  EXPECT_EQ(line.document, "B.txt");
  EXPECT_TRUE(line.PrintSwitch && line.PreviewSwitch);
  EXPECT_FALSE(line.DeleteDocument);
  EXPECT_TRUE(CommandLine::Parse(Words{"/u"}).only_registers);
  EXPECT_FALSE(CommandLine::Parse(Words{"/r", "a.txt"}).only_registers);
}

TEST(NamesTest, FolderKeepsItsSlashOnlyAtARoot) {
  const Pair cases[] = {{R"(C:\dir\file)", R"(C:\dir)"},
                        {R"(C:\dir\)", R"(C:\dir)"},
                        {R"(C:\file)", R"(C:\)"},
                        {R"(\name)", R"(\)"},
                        {"C:file", "C:"},
                        {"file.txt", ""},
                        {"", ""}};
  for (const auto& [path, folder] : cases) EXPECT_EQ(FolderOfPath(path), folder) << path;
}

TEST(NamesTest, VersionNumberIsMajorAndMinor) {
  const Pair cases[] = {{"3.4.1.21", "3.4"}, {"12.05", "12.05"}, {"3, 4, 1", "341"}, {"Error", ""}};
  for (const auto& [version, number] : cases) EXPECT_EQ(VersionNumberOf(version), number);
}

TEST(NamesTest, ProxySettingInEachForm) {
  // A missing port becomes 80. In a list by protocol the http entry counts, in any case, and a
  // list with https alone gives no proxy.
  const Pair cases[] = {{"proxy", "proxy:80"},
                        {"proxy:3128", "proxy:3128"},
                        {"http://proxy:8080/", "proxy:8080"},
                        {"ftp=a:21; HTTP=b:81", "b:81"},
                        {"https=a:443", "none"},
                        {"  ", "none"}};
  for (const auto& [setting, address] : cases) {
    EXPECT_EQ(ProxyAddressOf(setting).value_or("none"), address);
  }
  EXPECT_THROW(ProxyAddressOf("proxy:x"), std::invalid_argument);
}

TEST(NamesTest, TemporaryFilesAreNewAndInTemp) {
  const support::TempFolder folder;
  // The blanks around the path must be trimmed. The variable is unset before the folder goes,
  // since locals are destroyed in reverse order.
  setenv("TEMP", (" " + folder.path() + " ").c_str(), 1);
  const base::ScopeExit unset([] { unsetenv("TEMP"); });

  // Enough for random names to collide.
  for (int i = 0; i < 3000; ++i) MakeTempFileName();
  const auto files = folder.Snapshot();
  EXPECT_EQ(files.size(), 3000);
  EXPECT_THAT(files, testing::Each(testing::Key(testing::MatchesRegex("QM[0-9]{1,6}\\.TMP"))));
}

TEST(SheetLayoutTest, MarginsShadowAndContentFollowEachAxis) {
  // Each axis has its own scale: margins of 0.25 * 100 = 25 and 0.1 * 200 = 20 make the sheet 800
  // + 2 * 25 = 850 by 2160 + 2 * 20 = 2200. The shadow is shifted by a quarter of each scale, 25
  // and 50, and half of the vertical one, 100, stays free below it.
  const SheetLayout layout = SheetLayout::For({100, 200, 0.25, 0.1, 800, 2160});
  const int corner = layout.shpNonPrintable.left;
  EXPECT_EQ(layout.shpNonPrintable, (Area{corner, corner, 850, 2200}));
  EXPECT_EQ(layout.image, (Area{corner + 25, corner + 20, 800, 2160}));
  EXPECT_EQ(layout.shpShadow, (Area{corner + 25, corner + 50, 850, 2200}));
  EXPECT_EQ(layout.content_height, corner + 50 + 2200 + 100);
}

TEST(MarqueeTest, StartsOverAfterTheLastCharacter) {
  Marquee marquee("ab");
  const std::string whole(marquee.Step());
  // Each step drops one character in front. After the first step and these size - 2 more, just the
  // "b" is left for the next.
  for (size_t i = 2; i < whole.size(); ++i) marquee.Step();
  EXPECT_EQ(marquee.Step(), "b");
  EXPECT_EQ(marquee.Step(), whole);
}

TEST(TripleClickTest, APauseStartsTheCountAgain) {
  TripleClick clicks;
  std::vector<int> triples;
  // A gap of 700 ms starts again, one of 600 does not: 2200, 2700 and 3300 make a triple. The
  // count then begins anew, so 3400 is a first click and 3600 the next triple.
  for (const int ms : {1000, 1500, 2200, 2700, 3300, 3400, 3500, 3600}) {
    if (clicks.Click(TripleClick::Clock::time_point(std::chrono::milliseconds(ms)))) {
      triples.push_back(ms);
    }
  }
  EXPECT_THAT(triples, testing::ElementsAre(3300, 3600));
}

class FormFeedsTest : public testing::Test, public support::RendererRig {
 protected:
  // The three form feeds inside the image are data, as DATALEN says, and must survive the
  // conversion.
  static std::string Report(const std::string& page_break, size_t filler) {
    return "a" + page_break + "b{IMG DATALEN=3 DATA=\"\f\f\f\"}" + page_break +
           std::string(filler, 'c');
  }

  // With this much filler the report has exactly 64,000 bytes, the largest size that is left
  // alone.
  const size_t at_limit_ = 64'000 - Report("\f", 0).size();
};

TEST_F(FormFeedsTest, OnlyALargeDocumentIsConvertedAndOnlyOnce) {
  // The order matters: the second step converts, and the third loads a report just as large, which
  // then stays as it is.
  const std::pair<size_t, const char*> steps[] = {
      {at_limit_, "\f"}, {at_limit_ + 1, "{PAGE}"}, {at_limit_ + 1, "\f"}};
  for (const auto& [filler, page_break] : steps) {
    Load(Report("\f", filler));
    ConvertFormFeeds(renderer);
    EXPECT_TRUE(folder.Read("doc.qm") == Report(page_break, filler)) << filler;
  }
}

TEST_F(FormFeedsTest, AFailingDiskLeavesTheDocumentWhole) {
  support::ForEachFailingChange(
      [&] {
        Load(Report("\f", 70'000));
        // Without this reset the rounds after a successful conversion would convert nothing.
        renderer.FormFeedsConverted = false;
      },
      [&] { ConvertFormFeeds(renderer); },
      [&](bool failed) {
        EXPECT_TRUE(folder.Read("doc.qm") == Report(failed ? "\f" : "{PAGE}", 70'000));
        // One file means that no half-written copy is left beside the report.
        EXPECT_EQ(folder.Snapshot().size(), 1);
      });
}

}  // namespace
}  // namespace previewer
