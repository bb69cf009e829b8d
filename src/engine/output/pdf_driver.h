#pragma once

#include <string>

#include "engine/output/output_job.h"

namespace engine {

class TextMetrics;

// The values are what automation clients receive.
enum class PdfResult {
  kWritten = 0,
  kNoCanvas = 1,
  kRenderingFailed = 2,
  kNotFinished = 3,
  kPassIncomplete = 4,
};

// Writes one copy of the job's pages on Letter paper. A failure sets LastErrorText and leaves an
// existing file as it was. Nothing is thrown.
PdfResult ExportPdf(const OutputJob& job, TextMetrics& metrics, const std::string& file_name);

// Sets LastErrorText, and returns kRenderingFailed.
PdfResult NoteRenderingFailure();

}  // namespace engine
