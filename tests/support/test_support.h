#pragma once
// Small helpers shared by the tests: a fresh temporary folder that stands in
// for the user's home, and whole-file reads and writes.

#include <string>

namespace testing_support {

// A fresh folder, removed with everything in it when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder's path, without a trailing "/".
  const std::string& Path() const { return FPath; }
  // Path() + "/" + Name.
  std::string File(const std::string& Name) const { return FPath + "/" + Name; }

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

// A temporary home: HOME, XDG_CONFIG_HOME and XDG_DATA_HOME point into a
// fresh folder, so no test touches a real user's files.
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

bool FileExists(const std::string& Path);
std::string ReadFile(const std::string& Path);  // empty when unreadable
void WriteFile(const std::string& Path, const std::string& Bytes);

}  // namespace testing_support
