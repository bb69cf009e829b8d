#include "loader/xml_tags.h"

#include "base/ascii.h"

namespace loader {

std::string XmlExtractTagContents(std::string_view text, std::string_view tag, int occurrence) {
  if (occurrence < 1) return "";
  const std::string folded = base::ToLower(text);
  const std::string name = base::ToLower(tag);
  const std::string opening = '<' + name + '>';

  size_t start = 0;
  for (int seen = 0; seen < occurrence; ++seen) {
    start = folded.find(opening, start);
    if (start == std::string::npos) return "";
    start += opening.size();
  }
  const size_t end = folded.find("</" + name + '>', start);
  return end == std::string::npos ? "" : std::string(text.substr(start, end - start));
}

}  // namespace loader
