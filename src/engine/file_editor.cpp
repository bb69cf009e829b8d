/*
 * Edits a document in memory: the file is read whole into DocText, mark-up is inserted there, and
 * the result replaces the file. LoadText must succeed before the other two calls make sense.
 */
#include "engine/file_editor.h"

#include <memory>

#include "base/whole_file.h"
#include "engine/renderer.h"

namespace engine {

bool tFileEditor::LoadText(std::string_view caption) {
  const std::string& path = renderer_.DocFileName;
  std::unique_ptr<base::File> file;
  try {
    file = base::Files().Open(path, base::OpenMode::kRead);
    DocText = file->Read(0, static_cast<std::size_t>(file->Size()));
    return true;
  } catch (const std::exception&) {
    // A null file means that Open threw; otherwise Size or Read did.
    const std::string failure = file ? "Error Reading File" : "Error Opening File";
    renderer_.host().ShowMessage(failure + " \"" + path + "\"", caption, MessageButtons::kOk);
    return false;
  }
}

void tFileEditor::InsertTextAtPage(std::string_view text, int page) {
  // The layout runs over DocText, so earlier insertions count even before they are saved.
  DocText.insert(static_cast<std::size_t>(renderer_.FindPageEnd(DocText, page)), text);
}

bool tFileEditor::SaveText() {
  try {
    base::ReplaceWholeFile(renderer_.DocFileName, DocText, "QUILLMAR.TMP");
    return true;
  } catch (const base::FileError&) {
    renderer_.host().ShowMessage(R"(Error Writing File "QUILLMAR.TMP")", "Error Adding Text",
                                 MessageButtons::kOk);
    return false;
  }
}

}  // namespace engine
