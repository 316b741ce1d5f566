// The helpers that differ on Windows: temporary folders, the environment,
// and a file held open as a viewer holds it.

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "tests/support/test_support.h"

namespace testing_support {

// A new name in the temporary folder until one can be created: creating a
// folder fails when the name is taken, so no two tests share one.
TempFolder::TempFolder() {
  static std::mt19937_64 generator{std::random_device{}()};
  static const char letters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = "dayloom-test-";
    for (int i = 0; i < 6; ++i) name += letters[generator() % 36];
    const std::filesystem::path folder = base / name;
    if (CreateDirectoryA(folder.string().c_str(), nullptr)) {
      FPath = folder.string();
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder");
}

// _putenv_s sets the C library's copy and the process's environment alike,
// so the program's getenv and the system's calls both see the value.
ScopedEnv::ScopedEnv(const std::string& Name, const std::string& Value) : FName(Name) {
  if (const char* old = std::getenv(Name.c_str())) {
    FHadValue = true;
    FOldValue = old;
  }
  _putenv_s(Name.c_str(), Value.c_str());
}

ScopedEnv::~ScopedEnv() { _putenv_s(FName.c_str(), FHadValue ? FOldValue.c_str() : ""); }

FileHeldOpen::FileHeldOpen(const std::string& Path)
    : FHandle(CreateFileA(Path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                          nullptr)) {
  if (FHandle == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + Path);
}

FileHeldOpen::~FileHeldOpen() { CloseHandle(FHandle); }

bool RunningUnderWine() {
  const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace testing_support
