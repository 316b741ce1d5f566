#pragma once
// Small helpers shared by the tests: a fresh temporary folder that stands in
// for the user's home, and whole-file reads and writes.

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/types.h>
#endif

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// The separator of the paths the program builds.
#ifdef _WIN32
inline constexpr char PathSeparator = '\\';
#else
inline constexpr char PathSeparator = '/';
#endif

// A fresh folder, removed with everything in it when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder's path, without a trailing separator.
  const std::string& Path() const { return FPath; }
  // Path() + PathSeparator + Name.
  std::string File(const std::string& Name) const { return FPath + PathSeparator + Name; }

 private:
  std::string FPath;
};

// Sets an environment variable for the object's lifetime.
class ScopedEnv {
 public:
  ScopedEnv(const std::string& Name, const std::string& Value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string FName;
  bool FHadValue = false;
  std::string FOldValue;
};

// Makes Folder the current directory for the object's lifetime.
class ScopedCurrentDir {
 public:
  explicit ScopedCurrentDir(const std::string& Folder);
  ~ScopedCurrentDir();
  ScopedCurrentDir(const ScopedCurrentDir&) = delete;
  ScopedCurrentDir& operator=(const ScopedCurrentDir&) = delete;

 private:
  std::string FOld;
};

// A temporary home: HOME, XDG_CONFIG_HOME and the per-user data folder
// (XDG_DATA_HOME, on Windows LOCALAPPDATA) point into a fresh folder, so no
// test touches a real user's files.
class TempHome {
 public:
  TempHome();
  const TempFolder& Folder() const { return FFolder; }
  std::string ConfigHome() const { return FFolder.File("config"); }
  std::string DataHome() const { return FFolder.File("data"); }

 private:
  TempFolder FFolder;
  ScopedEnv FHome;
  ScopedEnv FConfig;
  ScopedEnv FData;
};

#ifndef _WIN32
// Writes past Limit bytes fail as on a full disk: with SIGXFSZ ignored a
// write returns EFBIG instead of the process being killed.
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t Limit);
  ~ScopedFileSizeLimit();
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  void (*FHandler)(int);
  rlimit FPrevious{};
};
#endif

// The message of the TError that Call raises, or "" when it raises none.
// Any other error passes through to fail the test.
template <typename TError = std::exception>
std::string MessageOf(const std::function<void()>& Call) {
  try {
    Call();
  } catch (const TError& e) {
    return e.what();
  }
  return "";
}

#ifndef _WIN32
// Feeds a named pipe at Path, which stands for a file that is slow to
// read: waits until a reader has opened it, calls WhileReaderWaits (the
// reader is then blocked on it), then writes Text and closes it. False
// when no reader came within ten seconds or Text did not go out whole.
bool FeedPipeOnceRead(const std::string& Path, const std::string& Text, const std::function<void()>& WhileReaderWaits);

// The ordinary account ("nobody") that InChildWithoutRoot runs Call as
// when the test runs as root.
inline constexpr uid_t OrdinaryUser = 65534;
inline constexpr gid_t OrdinaryGroup = 65534;

// Runs Call in a child process that holds no more rights than an ordinary
// account (root passes any mode bits, so a read-only folder only binds
// once root is given up) and returns the text Call gives back. The folders
// Call uses must let other accounts pass through them.
std::string InChildWithoutRoot(const std::function<std::string()>& Call);

// Runs Command with the shell, its output and errors going to the file
// Log; true when it exits with 0. For the outside readers of the files the
// program writes (qpdf, pdfinfo, pdftotext), which are Linux tools.
bool RunTool(const std::string& Command, const std::string& Log);
#else
// Holds the file Path open as a viewer holds its document, sharing it for
// reading only: while the object lives the file can be read, but neither
// replaced nor deleted.
class FileHeldOpen {
 public:
  explicit FileHeldOpen(const std::string& Path);
  ~FileHeldOpen();
  FileHeldOpen(const FileHeldOpen&) = delete;
  FileHeldOpen& operator=(const FileHeldOpen&) = delete;

 private:
  void* FHandle;
};
#endif

// Whether the program runs under wine rather than on Windows itself
// (always false on Linux).
bool RunningUnderWine();

bool FileExists(const std::string& Path);
// The names of the entries of Folder, sorted.
std::vector<std::string> Entries(const std::string& Folder);
std::string ReadFile(const std::string& Path);  // empty when unreadable
void WriteFile(const std::string& Path, const std::string& Bytes);

}  // namespace testing_support
