// Everything that the update logic reaches outside itself, apart from files.

#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "loader/folders.h"
#include "loader/internet.h"
#include "loader/programs.h"
#include "loader/user.h"
#include "util/scrambler.h"

namespace loader {

class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds since some fixed moment; never goes back.
  virtual double Uptime() = 0;
  virtual double SecondsSinceMidnight() = 0;
  virtual void Sleep(double seconds) = 0;
};

// The ZIP archive component could not be created, whatever the archive.
class MissingComponent : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The ZIP archive component.
class Archives {
 public:
  virtual ~Archives() = default;

  // Whether the component may be used. Offers to register it, or says why it cannot be used.
  virtual bool EnsureBrixZip() = 0;

  // Extracts every file of the archive with its folders into `folder`, and returns the paths
  // written, in the archive's order. Throws when the archive is damaged or cannot be extracted.
  virtual std::vector<std::string> Extract(const std::string& archive,
                                           const std::string& folder) = 0;
};

// The running launcher as it was at its start: an update may since have replaced its file.
struct RunningLauncher {
  std::string path;
  std::string version;
  Signature signature;
};

struct Services {
  Folders folders;
  RunningLauncher launcher;
  std::string update_host;  // A name, optionally with a port.
  util::Scrambler scrambler;

  Archives& archives;
  Clock& clock;
  Internet& internet;
  Packages& packages;
  Programs& programs;
  User& user;
};

}  // namespace loader
