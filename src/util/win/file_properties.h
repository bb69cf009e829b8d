#pragma once

#include <string>
#include <string_view>

// What Windows knows about a file beside its content.
namespace util {

// The letters of the attributes that are set, in the order "RHSAD": read-only, hidden, system,
// archive, directory. "error" when they cannot be read.
std::string GetFileAttrib(const std::string& path);

// `changes` holds R, H, S or A, each followed by "+" or "-"; where it holds both, "-" wins. All
// other attributes stay as they are.
bool SetFileAttrib(const std::string& path, std::string_view changes);

// The short (8.3) form of an existing path; empty on failure.
std::string lfn2sfn(const std::string& path);

// The path with every component that exists in its long form and its own case.
std::string Fn2Lfn(const std::string& path);

}  // namespace util
