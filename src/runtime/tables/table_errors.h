/*
 * Builds Error values from a fixed code and a message around the given path or name. The functions
 * only return the error, and the caller throws it.
 */
#pragma once

#include <string>

#include "runtime/error.h"

// The errors that more than one layer of the tables raises.
namespace runtime {

inline Error FileTooLarge(const std::string& path) {
  return {ErrorCode::kValueOverflow, "File " + path + " would grow too large for its format."};
}

// The message adds the full stop, so `reason` comes without one.
inline Error InvalidTag(const std::string& name, const std::string& reason) {
  return {ErrorCode::kInvalidArgument, "Tag " + name + " cannot be used: " + reason + "."};
}

inline Error TableInUse(const std::string& path) {
  return {ErrorCode::kLockFailed, "Table " + path + " is in use by another user."};
}

inline Error ExclusiveUseNeeded(const std::string& path) {
  return {ErrorCode::kFileAccess, "Table " + path + " must be open exclusively."};
}

}  // namespace runtime
