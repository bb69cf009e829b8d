// Program files (executables, libraries and application packages): what they say of themselves, and
// running them.

#pragma once

#include <optional>
#include <string>

namespace loader {

// A file's Authenticode signature.
struct Signature {
  enum class State { kNone, kValid, kInvalid };

  State state = State::kNone;
  std::string subject;  // The signer's distinguished name; empty when it cannot be read.
};

class Programs {
 public:
  virtual ~Programs() = default;

  // From the version resource: the file-version text (empty when there is none), and whether the
  // file is a copy of this launcher, of whatever version.
  virtual std::string FileVersion(const std::string& path) = 0;
  virtual bool IsLauncher(const std::string& path) = 0;

  virtual Signature ReadSignature(const std::string& path) = 0;

  // Starts a program, or shows a web page, through the shell. False when the shell could not.
  virtual bool Open(const std::string& target, const std::string& parameters) = 0;
};

// The two procedures of a package that take part in its installation. Each loads the package, runs
// the procedure and unloads it again; each throws when the package cannot be loaded or fails.
class Packages {
 public:
  virtual ~Packages() = default;

  // Whether the package declared its installation a success.
  virtual bool InstallUpdate(const std::string& path) = 0;

  // The version that the package says it has; nothing when its answer is not a text.
  virtual std::optional<std::string> AppVer(const std::string& path) = 0;
};

}  // namespace loader
