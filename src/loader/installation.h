// Installing a downloaded update: first its files, then the packages among them.

#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "loader/services.h"

namespace loader {

struct Application;

// Whether a program file signed like `update` may be installed by a launcher signed like
// `launcher`. A signed launcher insists on a valid signature from its own signer. An unsigned one
// has nothing to compare with, and accepts anything.
bool IsTrusted(const Signature& launcher, const Signature& update);

// Puts the archive's files into the data folder and returns their paths, in the archive's order.
// All is unpacked and checked elsewhere first. Throws when the archive is damaged or untrusted or a
// file cannot be replaced; the installed files are then as they were.
std::vector<std::string> InstallFiles(Services& services, const std::string& archive);

// Whether `file`, a path that InstallFiles returned, is the one of this name at the top of the data
// folder, in any case as the file system has it. One of that name in a folder below is another.
bool IsTopFile(const Services& services, const std::string& file, std::string_view name);

// Whether the files that InstallFiles returned hold the application's package at the top of the
// data folder.
bool HoldsPackage(const Services& services, const Application& application,
                  const std::vector<std::string>& files);

// Marks a newly installed package as updated, runs its InstallUpdate, and stores the version that
// it then reports in its key file. The user is told of whatever goes wrong.
void InstallPackage(Services& services, const std::string& package);

// Shows `text`, with the details of `error` on the clipboard.
void ReportWithDetails(User& user, const std::string& text, const std::exception& error);

}  // namespace loader
