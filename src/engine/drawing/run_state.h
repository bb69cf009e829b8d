// What the engine and the windows around it tell each other, once for the whole run.
#pragma once

#include <string>

namespace engine {

// Why the last PDF export that failed did so. A later success does not clear it.
inline std::string LastErrorText;

// A notice about a missing or broken printer has been shown; no second one is.
inline bool NoPrinterWarned = false;

// Draw the box-drawing characters of code page 437 as pen strokes, and use Courier New where a
// document asks for the line-drawing face.
inline bool BoxCharsAsLines = true;

}  // namespace engine
