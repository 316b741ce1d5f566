#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "calendar/settings/reg.h"
#include "calendar/settings/registry_file.h"
#include "platform/errors.h"
#include "tests/settings/file_call_trace.h"
#include "tests/settings/settings_file.h"
#include "tests/support/test_support.h"

namespace {

using namespace std::string_literals;
using testing_support::InChildWithoutRoot;
using testing_support::MessageOf;
using testing_support::OrdinaryGroup;
using testing_support::OrdinaryUser;
using testing_support::ReadFile;
using testing_support::ScopedFileSizeLimit;
using testing_support::TempHome;
using testing_support::WriteFile;

constexpr std::size_t MiB = std::size_t{1} << 20;

// The message of the error that WriteRegInteger raises; empty when none.
std::string WriteError(const std::string& Name, int Value) {
  return MessageOf<ERegistryException>([&] { WriteRegInteger(SettingsKey, Name, Value); });
}

// A folder above Folder that an account without rights cannot pass
// through; empty when there is none.
std::string FolderAboveThatBarsOthers(const std::string& Folder) {
  for (auto above = std::filesystem::path(Folder).parent_path(); above != above.root_path();
       above = above.parent_path()) {
    struct stat st{};
    if (stat(above.c_str(), &st) != 0 || (st.st_mode & S_IXOTH) == 0) return above.string();
  }
  return {};
}

// What an ordinary account sees of WeekStart (1 by default) when it reads
// it, writes 1 and reads it again.
std::string ReadWriteAndReadAsAnOrdinaryAccount() {
  return InChildWithoutRoot([] {
    std::string seen;
    seen += "read " + std::to_string(ReadRegInteger(SettingsKey, "WeekStart", 1)) + "; ";
    seen += "write: " + WriteError("WeekStart", 1) + "; ";
    seen += "read " + std::to_string(ReadRegInteger(SettingsKey, "WeekStart", 1));
    return seen;
  });
}

// Calls with the temporary file's random name (File + ".tmp-" and ten
// letters and digits) written as "<temporary>".
std::vector<std::string> WithTheTemporaryNamed(std::vector<std::string> Calls, const std::string& File) {
  const std::string stem = File + ".tmp-";
  for (std::string& call : Calls) {
    for (std::size_t at; (at = call.find(stem)) != std::string::npos;)
      call.replace(at, stem.size() + 10, "<temporary>");
  }
  return Calls;
}

TEST(RegFaultsTest, ADamagedFileGivesWhatCanBeReadAndAWriteAddsOnlyItsOwnLine) {
  TempHome home;
  const std::vector<std::string> unknown = {
      "\x89PNG\x1a\0\0\0\rIHDR\xff\xfe"s,
      "; a comment",
      "\"WeekStart\"=\"truncated",
      "[HKEY_LOCAL_MACHINE\\Software\\Norvane\\Dayloom]",
      "\"WeekStart\"=\"0\"",
  };
  // No header; LF line ends; the values that can be read sit among the rest.
  std::string text = unknown[0] + "\n[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]\n" + unknown[1] + "\n" +
                     unknown[2] + "\n\"Localized\"=\"1\"\n" + unknown[3] + "\n" + unknown[4] + "\n";
  PutSettingsFile(home, text);

  EXPECT_EQ(ReadRegInteger(SettingsKey, "WeekStart", 1), 1);
  EXPECT_EQ(ReadRegInteger(SettingsKey, "Localized", 0), 1);

  WriteRegInteger(SettingsKey, "WeekStart", 0);
  // Only the new value's line is added; every other byte stays, the
  // missing header and the LF line ends included.
  const std::size_t afterLocalized = text.find("\"Localized\"=\"1\"\n") + 16;
  EXPECT_EQ(ReadFile(SettingsFile(home)), text.substr(0, afterLocalized) + "\"WeekStart\"=\"0\"\r\n" +
                                              text.substr(afterLocalized));
  EXPECT_EQ(ReadRegInteger(SettingsKey, "WeekStart", 1), 0);
  EXPECT_EQ(ReadRegInteger(SettingsKey, "Localized", 0), 1);
}

TEST(RegFaultsTest, AHugeFileIsReadUpToTheLimitAndNeverRewritten) {
  TempHome home;
  std::string text = FileWithValues({"\"Localized\"=\"1\""});
  while (text.size() < 2 * MiB) text += "; filler filler filler filler filler filler filler filler\r\n";
  text += "\"WeekStart\"=\"0\"\r\n";
  PutSettingsFile(home, text);

  EXPECT_EQ(ReadRegInteger(SettingsKey, "Localized", 0), 1);
  EXPECT_EQ(ReadRegInteger(SettingsKey, "WeekStart", 1), 1);  // beyond the limit
  EXPECT_EQ(WriteError("Localized", 0), "Failed to set data for 'Localized'");
  EXPECT_EQ(ReadFile(SettingsFile(home)), text);
}

TEST(RegFaultsTest, ALineCutByTheLimitIsNotRead) {
  TempHome home;
  // The limit falls inside this line, right where its first part would
  // read as a value of its own, "1".
  const std::string head = "\"WeekStart\"=hex(1):31";
  const std::string line = head + ",32,33,00\r\n";
  std::string text = FileWithValues({});
  text += std::string(MiB - text.size() - head.size() - 2, ';') + "\r\n";
  ASSERT_EQ(text.size() + head.size(), MiB);
  text += line + "; more\r\n";
  PutSettingsFile(home, text);

  EXPECT_EQ(ReadRegInteger(SettingsKey, "WeekStart", 77), 77);
  EXPECT_EQ(ReadFile(SettingsFile(home)), text);
}

TEST(RegFaultsTest, AFileThatCannotBeReadGivesDefaultsAndIsNotReplaced) {
  TempHome home;
  // A folder where the file should be: opening it for reading succeeds,
  // reading it does not.
  std::filesystem::create_directories(SettingsFile(home));
  EXPECT_EQ(ReadRegInteger(SettingsKey, "WeekStart", 1), 1);
  EXPECT_EQ(WriteError("WeekStart", 0), "Failed to set data for 'WeekStart'");
  EXPECT_TRUE(std::filesystem::is_directory(SettingsFile(home)));
}

TEST(RegFaultsTest, AKeyThatCanBeNeitherOpenedNorCreatedReadsAsTheDefault) {
  TempHome home;
  // A plain file stands where the settings folder should be, so nothing
  // can be made inside it, even by root.
  std::filesystem::create_directories(home.ConfigHome());
  WriteFile(SettingsFolder(home), "not a folder");

  EXPECT_EQ(ReadRegInteger(SettingsKey, "WeekStart", 1), 1);
  EXPECT_EQ(ReadRegInteger(SettingsKey, "Localized", 0), 0);
  EXPECT_EQ(WriteError("WeekStart", 0), "Failed to set data for 'WeekStart'");
  EXPECT_EQ(ReadFile(SettingsFolder(home)), "not a folder");
}

// Obstacles an ordinary account meets: each keeps the stored values as they
// were, reads what it can, and fails a write with the value's name.
TEST(RegFaultsTest, AFileOrFolderTheAccountMayNotUseKeepsTheOldValues) {
  struct Obstacle {
    const char* Label;
    mode_t FolderMode;
    mode_t FileMode;
    const char* ReadBack;  // WeekStart as read by the account
  } const Obstacles[] = {
      {"a read-only folder", 0555, 0644, "0"},
      // A file that may not be read gives the defaults and must not be
      // replaced by one holding only the value written.
      {"a file the account may not read", 0755, 0200, "1"},
  };
  for (const Obstacle& Case : Obstacles) {
    SCOPED_TRACE(Case.Label);
    TempHome home;
    WriteRegInteger(SettingsKey, "WeekStart", 0);
    WriteRegInteger(SettingsKey, "Localized", 1);
    const std::string before = ReadFile(SettingsFile(home));

    // Root ignores permissions, so the calls run in a child that has given
    // up root; the folders above are opened for it to pass through.
    if (geteuid() == 0) {
      const std::string barred = FolderAboveThatBarsOthers(home.Folder().Path());
      if (!barred.empty()) GTEST_SKIP() << barred << " cannot be passed by an account without rights";
    }
    for (const std::string& folder : {home.Folder().Path(), home.ConfigHome()}) chmod(folder.c_str(), 0755);
    chmod((SettingsFile(home) + ".lock").c_str(), 0666);
    chmod(SettingsFile(home).c_str(), Case.FileMode);
    chmod(SettingsFolder(home).c_str(), Case.FolderMode);

    const std::string outcome = ReadWriteAndReadAsAnOrdinaryAccount();

    EXPECT_EQ(outcome, "read "s + Case.ReadBack + "; write: Failed to set data for 'WeekStart'; read " + Case.ReadBack);
    chmod(SettingsFolder(home).c_str(), 0755);
    chmod(SettingsFile(home).c_str(), 0644);
    EXPECT_EQ(ReadFile(SettingsFile(home)), before);
    EXPECT_EQ(SettingsFolderEntries(home), (std::vector<std::string>{"registry.reg", "registry.reg.lock"}));
  }
}

// What a run under sudo leaves: the settings file root's and owner-only,
// in the account's own folder, which would let the account replace it. It
// may not read the file, so it must not replace it: the new file would
// hold only the value written and lose the other. The lock file is the
// account's too, so that only the file's own rights stand in the way.
TEST(RegFaultsTest, ARootsFileTheAccountMayNotReadStaysAsItWasInTheAccountsOwnFolder) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can leave a file of root's in another account's folder";
  TempHome home;
  WriteRegInteger(SettingsKey, "WeekStart", 0);
  WriteRegInteger(SettingsKey, "Localized", 1);
  const std::string before = ReadFile(SettingsFile(home));
  const std::string barred = FolderAboveThatBarsOthers(home.Folder().Path());
  if (!barred.empty()) GTEST_SKIP() << barred << " cannot be passed by an account without rights";
  for (const std::string& path :
       {home.Folder().Path(), home.ConfigHome(), SettingsFolder(home), SettingsFile(home) + ".lock"})
    ASSERT_EQ(chown(path.c_str(), OrdinaryUser, OrdinaryGroup), 0) << path;
  ASSERT_EQ(chmod(SettingsFile(home).c_str(), 0600), 0);

  EXPECT_EQ(ReadWriteAndReadAsAnOrdinaryAccount(), "read 1; write: Failed to set data for 'WeekStart'; read 1");

  struct stat st{};
  ASSERT_EQ(stat(SettingsFile(home).c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(ReadFile(SettingsFile(home)), before);
  EXPECT_EQ(ReadRegInteger(SettingsKey, "Localized", 0), 1);
  EXPECT_EQ(ReadRegInteger(SettingsKey, "WeekStart", 1), 0);
  EXPECT_EQ(SettingsFolderEntries(home), (std::vector<std::string>{"registry.reg", "registry.reg.lock"}));
}

// A save puts the new file on the disk before the rename puts it in the
// old one's place, and the rename on the disk after it: a crash at any
// point leaves the old file or the new one, whole.
TEST(RegFaultsTest, ASaveFlushesTheNewFileBeforeTheRenameAndTheFolderAfterIt) {
  TempHome home;
  WriteRegInteger(SettingsKey, "WeekStart", 0);
  const std::string folder = std::filesystem::canonical(SettingsFolder(home)).string();
  const std::string file = folder + "/registry.reg";

  std::vector<std::string> calls;
  {
    TFileCallTrace trace;
    WriteRegInteger(SettingsKey, "Localized", 1);
    calls = trace.Calls();
  }

  EXPECT_EQ(WithTheTemporaryNamed(calls, file),
            (std::vector<std::string>{"flush <temporary>", "rename <temporary> " + file, "flush " + folder}));
  EXPECT_EQ(ReadRegInteger(SettingsKey, "Localized", 0), 1);
}

TEST(RegFaultsTest, ARewriteKeepsTheFilesPermissions) {
  TempHome home;
  WriteRegInteger(SettingsKey, "WeekStart", 0);
  chmod(SettingsFile(home).c_str(), 0640);
  WriteRegInteger(SettingsKey, "Localized", 1);
  struct stat st{};
  ASSERT_EQ(stat(SettingsFile(home).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadRegInteger(SettingsKey, "WeekStart", 1), 0);
}

TEST(RegFaultsTest, AFullDiskKeepsTheOldValueAndLeavesNoTemporaryFile) {
  TempHome home;
  WriteRegInteger(SettingsKey, "WeekStart", 0);
  const std::string before = ReadFile(SettingsFile(home));

  std::string message;
  {
    ScopedFileSizeLimit fullDisk(16);
    message = WriteError("WeekStart", 1);
  }
  EXPECT_EQ(message, "Failed to set data for 'WeekStart'");
  EXPECT_EQ(ReadFile(SettingsFile(home)), before);
  EXPECT_EQ(SettingsFolderEntries(home), (std::vector<std::string>{"registry.reg", "registry.reg.lock"}));
}

TEST(RegFaultsTest, TwoProcessesWritingAtOnceLoseNoValue) {
  TempHome home;
  constexpr int Writes = 200;
  std::vector<pid_t> children;
  for (const char* name : {"WeekStart", "Localized"}) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      const int base = name[0] == 'W' ? 1000 : 2000;
      // Only this process writes this name, so reading it back right
      // away must give what was written, whatever the other one did.
      int lost = 0;
      for (int i = 1; i <= Writes; ++i) {
        if (!WriteError(name, base + i).empty()) _exit(255);
        if (ReadRegInteger(SettingsKey, name, 0) != base + i) ++lost;
      }
      _exit(std::min(lost, 254));
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "values lost (255: a write failed)";
  }

  EXPECT_EQ(ReadRegInteger(SettingsKey, "WeekStart", 1), 1000 + Writes);
  EXPECT_EQ(ReadRegInteger(SettingsKey, "Localized", 0), 2000 + Writes);
  const std::string text = ReadFile(SettingsFile(home));
  // Whichever process came first put its value first.
  EXPECT_TRUE(text == FileWithValues({"\"WeekStart\"=\"1200\"", "\"Localized\"=\"2200\""}) ||
              text == FileWithValues({"\"Localized\"=\"2200\"", "\"WeekStart\"=\"1200\""}))
      << text;
  EXPECT_EQ(SettingsFolderEntries(home), (std::vector<std::string>{"registry.reg", "registry.reg.lock"}));
}

}  // namespace
