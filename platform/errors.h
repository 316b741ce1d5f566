#pragma once
// The error types of the program. Every failure is raised as one of these;
// what() is the exact message the user sees in the error box.

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file could not be created or replaced.
class EFCreateError : public Exception {
 public:
  explicit EFCreateError(const std::string& path) : Exception("Cannot create file " + path) {}
};

// A file could not be opened for reading.
class EFOpenError : public Exception {
 public:
  explicit EFOpenError(const std::string& path) : Exception("Cannot open file " + path) {}
};

// Writing to a file that was created failed (a full disk, say).
class EWriteError : public Exception {
 public:
  EWriteError() : Exception("Stream write error") {}
};

// The settings store could not read or write a value.
class ERegistryException : public Exception {
 public:
  using Exception::Exception;
};

// A date or number could not be converted.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// An object was used in a state that does not allow the call.
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};
