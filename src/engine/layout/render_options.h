#pragma once

#include <string>

namespace engine {

// The choices, by the document's header or by the user, that decide how a page looks.
struct RenderOptions {
  bool UseColor = false;
  std::string FixedFontName;
  std::string PropFontName;

  // Point sizes for 10, 12 and 17 characters per inch.
  int Cpi10Size = 12;
  int Cpi12Size = 10;
  int Cpi17Size = 7;

  // Occurrences of this text, trimmed, are highlighted and counted.
  std::string SearchText;
  bool MatchCase = false;

  // Set for a document fetched by URL: it can delete no file and open no network path.
  bool DocIsRemote = false;

  bool operator==(const RenderOptions&) const = default;
};

}  // namespace engine
