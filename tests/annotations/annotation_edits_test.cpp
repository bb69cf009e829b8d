/*
 * Tests that edits to a document's annotations take effect wholly or not at all when writing to
 * disk fails. Each edit first runs undisturbed to record the expected file, then again under
 * failing changes of both kinds, starting each time from the same document. The file, the messages
 * shown and the editor's list are compared after each run.
 */
#include "previewer/model/annotation_edits.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "engine/support/renderer_rig.h"
#include "support/failing_file_system.h"

namespace previewer {
namespace {

using Failure = support::FailingFileSystem::Failure;

class AnnotationEditsTest : public testing::Test, public support::RendererRig {
 protected:
  void LoadBefore() {
    Load(before_);
    renderer.NextAutoTextNo = 2;  // Each try names its new annotation alike.
    // Messages from loading must not count, since the test expects exactly one for a failed edit
    // and none otherwise.
    host.messages.clear();
  }

  // Holds one annotation already, which the rewriting and deleting edits address as index 0.
  const std::string before_ =
      "first page\f" + NewTextSpan(1, {.text = "old", .font_name = "Arial", .size = 9}, {1, 1}) +
      "second page";
};

// Whatever change to the disk fails, the document is either as it was or as the edit makes it,
// the failure is told, and an editor's list of annotations is that of the file.
TEST_F(AnnotationEditsTest, AFailingDiskLeavesTheOldDocumentOrTheNewWhole) {
  const StyledText note = {.text = "note", .font_name = "Arial", .size = 9};
  // An edit returns how many annotations its editor lists afterwards, or nothing when it uses no
  // editor.
  const std::pair<const char*, std::function<std::optional<size_t>()>> edits[] = {
      {"adding text",
       [&] {
         AddTextToPage(renderer, 2, note, {2, 2});
         return std::nullopt;
       }},
      {"adding a shape",
       [&] {
         AddShapeToPage(renderer, 1, {ShapeKind::kBox, {1, 1}, {2, 2}, {0xFF, 1, false}});
         return std::nullopt;
       }},
      {"rewriting text",
       [&] {
         AnnotationEditor editor(renderer);
         editor.Rewrite(0, note, {3, 3});
         // Counted while the editor is still alive, so this is its own list after the edit, not a
         // fresh reading of the file.
         return editor.spans().Items.size();
       }},
      {"deleting text",
       [&] {
         AnnotationEditor editor(renderer);
         editor.Delete(0);
         return editor.spans().Items.size();
       }},
  };
  for (const auto& [name, edit] : edits) {
    SCOPED_TRACE(name);
    LoadBefore();
    edit();
    const std::string after = folder.Read("doc.qm");
    // If the edit changed nothing, the old and the new document would be alike and the comparisons
    // below could not tell them apart.
    ASSERT_NE(after, before_);
    for (const Failure failure : {Failure::kOnce, Failure::kForGood}) {
      std::optional<size_t> spans_listed;
      // The first callback restores the document, the second runs the edit, and the third checks
      // the outcome, being told whether the edit failed.
      support::ForEachFailingChange([&] { LoadBefore(); }, [&] { spans_listed = edit(); },
                                    [&](bool failed) {
                                      const std::string now = folder.Read("doc.qm");
                                      EXPECT_EQ(now, failed ? before_ : after);
                                      EXPECT_EQ(host.messages.size(), failed ? 1U : 0U);
                                      if (!spans_listed) return;
                                      // The expected count comes from parsing the file as it is
                                      // now, so after a failed deletion the editor must still list
                                      // the annotation.
                                      EXPECT_EQ(*spans_listed,
                                                FindAnnotationSpans(now, renderer).Items.size());
                                    },
                                    failure);
    }
  }
}

}  // namespace
}  // namespace previewer
