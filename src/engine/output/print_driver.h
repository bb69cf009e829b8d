#pragma once

#include "engine/output/output_job.h"

namespace engine {

// Prints every copy as a job of its own. A job that fails or is stopped is aborted, and no further
// one begins. Failures are shown, not thrown.
void PrintDocument(const OutputJob& job);

}  // namespace engine
