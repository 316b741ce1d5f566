// The home folder the per-user folders hang from on Linux, with HOME set,
// empty or missing (as under some service managers).

#include "platform/home_folder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/system_folders.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::TempHome;

// The home folder of the account's entry in the password database.
std::string AccountsHomeFolder() {
  const passwd* entry = getpwuid(getuid());
  return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

TEST(HomeFolderTest, IsHomeWhenSetAndTheAccountsOwnOtherwiseForTheDocumentsToo) {
  const std::string account = AccountsHomeFolder();
  ASSERT_FALSE(account.empty()) << "the account has no home folder in the password database";
  TempHome home;
  unsetenv("XDG_DATA_HOME");  // TempHome puts it back
  struct Case {
    const char* Label;
    std::optional<std::string> Home;
    std::string Expected;
  };
  const Case cases[] = {
      {"set", home.Folder().Path(), home.Folder().Path()},
      {"empty", "", account},
      {"unset", std::nullopt, account},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    if (c.Home) {
      setenv("HOME", c.Home->c_str(), 1);
    } else {
      unsetenv("HOME");
    }
    EXPECT_EQ(HomeFolder(), c.Expected);
    EXPECT_EQ(PerUserDocumentFolder(), c.Expected + "/.local/share/Dayloom/");
  }
}

}  // namespace
