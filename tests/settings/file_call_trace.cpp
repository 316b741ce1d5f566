/*
 * Notes go through one file-wide pointer: the constructor aims it at the object's own list, the
 * destructor clears it. Each function here adds its line before it hands the call on, so a call
 * that then fails is listed too.
 */
#include "tests/settings/file_call_trace.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>

namespace {

// One slot for the whole program, so the lives of two traces must not overlap: the end of either
// clears it for both.
std::vector<std::string>* trace = nullptr;

// The C library's own function Name, which this program's stands in front of.
template <typename TFunction>
TFunction* Next(const char* Name) {
  return reinterpret_cast<TFunction*>(dlsym(RTLD_NEXT, Name));
}

std::string Canonical(const char* Path) {
  std::error_code ignored;
  return std::filesystem::weakly_canonical(Path, ignored).string();
}

std::string PathOf(int Fd) {
  char path[PATH_MAX];
  // readlink writes no ending zero byte, so the text is built from the length it returns.
  const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(Fd)).c_str(), path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : "fd " + std::to_string(Fd);
}

}  // namespace

TFileCallTrace::TFileCallTrace() { trace = &FCalls; }

TFileCallTrace::~TFileCallTrace() { trace = nullptr; }

extern "C" int fsync(int Fd) {
  static const auto next = Next<int(int)>("fsync");
  if (trace != nullptr) trace->push_back("flush " + PathOf(Fd));
  return next(Fd);
}

extern "C" int fdatasync(int Fd) {
  static const auto next = Next<int(int)>("fdatasync");
  if (trace != nullptr) trace->push_back("flush " + PathOf(Fd));
  return next(Fd);
}

extern "C" int rename(const char* From, const char* To) noexcept {
  static const auto next = Next<int(const char*, const char*)>("rename");
  if (trace != nullptr) trace->push_back("rename " + Canonical(From) + " " + Canonical(To));
  return next(From, To);
}
