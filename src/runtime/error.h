#pragma once

#include <stdexcept>
#include <string>

namespace runtime {

// The numbers that users see in error boxes. Packages may test them, so they never change.
enum class ErrorCode {
  kGeneral = 100,  // Raised by a routine with a text of its own.
  kSyntax = 101,
  kTypeMismatch = 102,
  kInvalidArgument = 103,
  kSubscriptOutOfRange = 104,
  kDivisionByZero = 105,
  kTooComplex = 106,
  kAssertionFailed = 107,

  kVariableNotFound = 201,
  kProcedureNotFound = 202,
  kClassNotFound = 203,
  kMemberNotFound = 204,
  kReadOnly = 205,

  kFileNotFound = 301,
  kFileAccess = 302,
  kInvalidPackage = 303,

  kNoTableOpen = 401,
  kAliasNotFound = 402,
  kAliasInUse = 403,
  kFieldNotFound = 404,
  kTagNotFound = 405,
  kRecordOutOfRange = 406,
  kLockFailed = 407,
  kCorruptFile = 408,
  kValueOverflow = 409,
};

// What every part of the run time throws. `what()` is the message shown to the user.
class Error : public std::runtime_error {
 public:
  Error(ErrorCode code, const std::string& message) : std::runtime_error(message), code_(code) {}

  ErrorCode code() const { return code_; }

 private:
  ErrorCode code_;
};

// Thrown to end the program (Abort in an error box, QUIT in the console) and caught in `main`.
// It is no std::exception, so that no handler of errors swallows it on the way.
struct Quit {};

// A failure as the error handler sees it.
struct ErrorReport {
  int number = 0;
  std::string message;
  std::string program;
  int line = 0;
  std::string statement;
};

enum class ErrorAction { kAbort, kRetry, kIgnore };

}  // namespace runtime
