#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Printer;

// Tells which typefaces a document may ask for: the printer's, or the screen's when the printer's
// cannot be listed. Answers are kept, because documents name the same few faces again and again.
class FaceList {
 public:
  explicit FaceList(Printer& printer) : printer_(printer) {}

  // Whether a face has this name, or one that begins with it; case and outer blanks do not matter.
  bool Accepts(std::string_view name);

 private:
  Printer& printer_;
  std::map<std::string, bool, std::less<>> answers_;
};

}  // namespace engine
