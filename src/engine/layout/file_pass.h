#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/document/byte_reader.h"
#include "engine/layout/checkpoints.h"
#include "engine/layout/pass.h"

namespace engine {

// Opens a document, or tells the user why not.
std::optional<ByteReader> OpenDocument(const std::string& path, Host& host);

enum class PassResult { kComplete, kStopped, kMissingFile, kCannotOpen };

struct PassOutcome {
  PassResult result;
  std::uint64_t file_size = 0;
};

// Runs a pass over the file at `path`, after resetting the plan's status. A failure to open or read
// the file is shown; a failure to read it is then thrown.
PassOutcome RunFilePass(const PassPlan& plan, const std::string& path,
                        Checkpoints* checkpoints = nullptr);

}  // namespace engine
