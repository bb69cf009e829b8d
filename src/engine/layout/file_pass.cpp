/*
 * Runs a layout pass over a file on disk: it resets the status, finds and opens the file, ties the
 * checkpoints to it and hands over to PageLoop. The status's step code is set ahead of each stage,
 * so it tells where a failure occurred.
 */
#include "engine/layout/file_pass.h"

#include "engine/layout/page_loop.h"

namespace engine {
namespace {

constexpr int kStepFindFile = 102;
constexpr int kStepOpenFile = 104;

void ShowFileFailure(Host& host, std::string_view action, const std::string& path,
                     const std::exception& error, std::string_view caption) {
  host.ShowMessage(std::string(action) + " \"" + path + "\"\r\n" + error.what(), caption,
                   MessageButtons::kOk);
}

void ResetStatus(const PassPlan& plan) {
  PassStatus& status = plan.status;
  status.StopRequested = false;
  status.RenderPage = 1;
  status.HitPages.clear();
  status.HitCount = 0;
  // A pass that only measures leaves the list of images as it was.
  if (plan.paint) status.ImagesToDelete.clear();
}

}  // namespace

std::optional<ByteReader> OpenDocument(const std::string& path, Host& host) {
  try {
    return ByteReader::Open(path);
  } catch (const base::FileError& error) {
    ShowFileFailure(host, "Error opening", path, error, "Cannot Open File");
    return std::nullopt;
  }
}

PassOutcome RunFilePass(const PassPlan& plan, const std::string& path, Checkpoints* checkpoints) {
  ResetStatus(plan);
  plan.status.StepCode = kStepFindFile;
  const auto info = base::Files().Stat(path);
  // A folder counts as missing. Nothing is shown here; the caller learns it from the result alone.
  if (!info || info->is_folder) return {PassResult::kMissingFile};

  plan.status.StepCode = kStepOpenFile;
  std::optional<ByteReader> document = OpenDocument(path, plan.host);
  if (!document) return {PassResult::kCannotOpen};
  if (checkpoints != nullptr) {
    // Must come before the loop, which resumes from these checkpoints and adds to them. A changed
    // size, time, option or geometry discards the old ones.
    checkpoints->Use(
        {path, document->Size(), info->modified, plan.options, plan.page, plan.box_chars_as_lines});
  }

  try {
    const bool complete = PageLoop(plan, *document, checkpoints).Run();
    return {complete ? PassResult::kComplete : PassResult::kStopped, document->Size()};
  } catch (const DocumentReadError& error) {
    ShowFileFailure(plan.host, "Error reading from file", path, error, "Cannot Read File");
    // The user has already seen the message when the caller catches this.
    throw;
  }
}

}  // namespace engine
