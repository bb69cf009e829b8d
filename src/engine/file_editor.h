#pragma once

#include <string>
#include <string_view>

namespace engine {

class tRenderer;

// One editing step on the renderer's document: load it, change it, save it. The editor shows its
// own failures through the renderer's host, and holds no file open between calls.
class tFileEditor {
 public:
  explicit tFileEditor(tRenderer& renderer) : renderer_(renderer) {}

  // Reads the whole document into DocText. The messages are captioned `caption`.
  bool LoadText(std::string_view caption = "Error Editing Text");

  // Inserts mark-up at the end of page `page` of DocText as the renderer lays it out now, whether
  // a page tag, a form feed or pagination ends that page, and never inside a tag or inline data.
  // A page that does not exist means the last one.
  void InsertTextAtPage(std::string_view text, int page);

  // Replaces the document by DocText in one step. After false the document is as it was.
  bool SaveText();

  // The document, byte for byte.
  std::string DocText;

 private:
  tRenderer& renderer_;
};

}  // namespace engine
