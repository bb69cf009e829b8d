#pragma once

#include <string>
#include <vector>

namespace engine {

// What a rendering pass reports while it runs and leaves behind when it ends.
struct PassStatus {
  // Set by an event handler to end the running pass; cleared when the next one starts.
  bool StopRequested = false;

  // The page being laid out; afterwards, the last page reached.
  int RenderPage = 0;

  // The pages of the pass's range on which SearchText is drawn, ascending, and how often in all.
  std::vector<int> HitPages;
  int HitCount = 0;

  // Picture files that the drawn pages marked DELETE=YES. The owner of the renderer deletes them.
  std::vector<std::string> ImagesToDelete;

  // Above the number of every AutoText span met so far. Never lowered.
  int NextAutoTextNo = 0;

  // How far the pass got, for error messages.
  int StepCode = 0;
};

}  // namespace engine
