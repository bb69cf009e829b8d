/*
 * Inserts text at the end of a chosen page and checks both the bytes of the saved document and its
 * drawing. The editor works on the document that its renderer names, and LoadText,
 * InsertTextAtPage and SaveText run in that order. Further cases make a save or a load fail, and
 * look at how tags and picture data are told apart.
 */
#include "engine/file_editor.h"

#include "engine/document/document_map.h"
#include "engine/drawing_cases.h"
#include "engine/text/str_funcs.h"
#include "support/failing_file_system.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using EditorTest = RendererTest;

TEST_F(EditorTest, InsertsAtTheEndOfThePageAsItIsLaidOut) {
  // Two lines fit on a page here, so "c" in the cases below falls on page 2 and page 1 ends right
  // after "b".
  const std::string paginated = "{INIT LPI=1 HEIGHT=3 PAGINATE}";
  // The 8 data bytes hold a form feed and a page tag, neither of which may count as a page break.
  const std::string image = "{IMG DATALEN=8 DATA=\"\f{PAGE}\n\"}";
  // "^" marks the place.
  const std::pair<std::string, int> cases[] = {
      {"^", 1},
      {"a{PAGE}b^{page}c{PAGE}", 2},
      {"a{PAGE}b\n\n^", 2},
      {"a{PAGE}b^", 7},
      {"a{PAGE}b^", 0},
      {"a^{PAGE}\r\n", 2},
      {"a\fb^\r\fc", 2},
      {"a\r\n^\fb", 1},
      {paginated + "a\r\nb^\r\nc", 1},
      {paginated + "a\r\nb^\r\n", 1},
      {"{FONT NAME='{PAGE}a{FONT\r\n}b^{PAGE}c", 1},
      {image + "^{PAGE}a", 1},
      {"a^{FONT\r\nnever closed\r\n", 1},
      {"a^{IMG DATALEN=99 DATA=\"cut off", 1},
      {"{B}^" + std::string(2000, 'x') + "\fb", 1},
  };
  const std::string note = "{SPAN TOP=1 LEFT=1}note{/SPAN}";
  for (const auto& [marked, page] : cases) {
    SCOPED_TRACE(marked);
    const int pages = Load(StrReplaceAll(marked, "^", ""));
    tFileEditor editor(renderer);
    ASSERT_TRUE(editor.LoadText());
    editor.InsertTextAtPage(note, page);
    ASSERT_TRUE(editor.SaveText());

    // Apart from the note, the document must come back byte for byte, line ends and unclosed tags
    // included.
    EXPECT_EQ(folder.Read("doc.qm"), StrReplaceAll(marked, "^", note));
    EXPECT_EQ(renderer.PageCount(), pages);
    // A page out of range means the last one: with two pages, both 7 and 0 give 2.
    const int shown = page < 1 || page > pages ? pages : page;
    EXPECT_THAT(Draw(shown, shown), HasSubstr("'note'"));
  }
}

TEST_F(EditorTest, AFailedSaveLeavesTheDocumentWhole) {
  for (const auto failure : {support::FailingFileSystem::Failure::kOnce,
                             support::FailingFileSystem::Failure::kForGood}) {
    tFileEditor editor(renderer);
    // Set directly instead of through LoadText, because the document is written anew as "old"
    // before each save.
    editor.DocText = "new";
    bool saved = false;
    support::ForEachFailingChange(
        [&] {
          Load("old");
          host.messages.clear();
        },
        [&] { saved = editor.SaveText(); },
        [&](bool failed) {
          EXPECT_EQ(saved, !failed);
          EXPECT_EQ(folder.Read("doc.qm"), saved ? "new" : "old");
          if (saved) return;
          // The write that fails is that of a temporary file, not of doc.qm.
          EXPECT_THAT(host.messages,
                      ElementsAre("Error Adding Text: Error Writing File \"QUILLMAR.TMP\""));
        },
        failure);
  }
}

TEST_F(EditorTest, AMissingDocumentIsReported) {
  renderer.DocFileName = "gone";
  EXPECT_FALSE(tFileEditor(renderer).LoadText());
  EXPECT_THAT(host.messages, ElementsAre("Error Editing Text: Error Opening File \"gone\""));
}

TEST(DocumentMapTest, NothingInsideAPictureIsATag) {
  const std::string_view document = "a{B\r\n}\f{IMG DATALEN=3 DATA=\"{I}\"}{x";
  std::vector<std::string_view> found;
  for (const auto& ranges : {FindTags(document), FindInlineData(document)}) {
    for (const ByteRange& range : ranges)
      found.push_back(document.substr(range.offset, range.size));
  }
  // Tags are collected before picture data, so "{I}" comes last and just once, as data. The
  // unclosed "{x" runs to the end of the document.
  EXPECT_THAT(found, ElementsAre("{B\r\n}", "{IMG DATALEN=3 DATA=\"{I}\"}", "{x", "{I}"));
}

}  // namespace
}  // namespace engine
