// Stands in for libFuzzer in the ordinary tests: runs a fuzz target once on each file of a folder.
#include <cstdio>

#include "base/path.h"
#include "base/whole_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const auto cases = base::ListMatching(argv[1], "*");
  for (const auto& entry : cases) {
    std::fprintf(stderr, "%s\n", entry.name.c_str());
    const std::string content = base::ReadWholeFile(base::JoinPath(argv[1], entry.name));
    // A block of the exact size lets the sanitizer see a read past the end.
    const std::vector<uint8_t> input(content.begin(), content.end());
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
  return cases.empty() ? 1 : 0;
}
