// The keyring on Linux: the Secret Service through the keyring module,
// against a real one (gnome-keyring in a D-Bus session of the test's own,
// with_secret_service.sh), looked at with libsecret's own secret-tool; and
// without a session bus, where there is no keyring and nothing is loaded.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/keyring.h"
#include "tests/support/test_support.h"

namespace {

// What Command prints on standard output.
std::string Output(const std::string& Command) {
  std::string Text;
  FILE* const Pipe = popen(Command.c_str(), "r");
  if (Pipe == nullptr) return "(cannot run " + Command + ")";
  char Chunk[4096];
  for (std::size_t Got; (Got = std::fread(Chunk, 1, sizeof Chunk, Pipe)) > 0;) Text.append(Chunk, Got);
  pclose(Pipe);
  return Text;
}

// Whether the process has a library whose path holds Name mapped.
bool Loaded(const std::string& Name) {
  std::ifstream Maps("/proc/self/maps");
  std::stringstream Text;
  Text << Maps.rdbuf();
  return Text.str().find(Name) != std::string::npos;
}

TEST(SecretServiceTest, APasswordIsStoredFoundAndForgottenUnderItsAddress) {
  ASSERT_TRUE(std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) << "run by with_secret_service.sh";
  const std::string Address = "https://anna@dav.example.org/work/";
  const std::string Other = "webcal://bob@example.org/b.ics";
  const TKeyring Keyring = SystemKeyring();
  EXPECT_FALSE(Loaded("libsecret")) << "libsecret is the module's, loaded at the first call";
  EXPECT_FALSE(Keyring.Find(Address).has_value());

  ASSERT_TRUE(Keyring.Store(Address, "pä ss:w@rd"));
  EXPECT_TRUE(Loaded("libdayloom-keyring.so"));
  ASSERT_TRUE(Keyring.Store(Other, "other"));
  EXPECT_EQ(Keyring.Find(Address), "pä ss:w@rd");
  EXPECT_EQ(Output("secret-tool lookup address '" + Address + "'"), "pä ss:w@rd");
  const std::string Item = Output("secret-tool search --all address '" + Address + "' 2>&1");
  EXPECT_NE(Item.find("label = Dayloom: " + Address), std::string::npos) << Item;
  EXPECT_NE(Item.find("schema = org.norvane.Dayloom.Calendar"), std::string::npos) << Item;

  // A new password replaces the old one.
  ASSERT_TRUE(Keyring.Store(Address, "new"));
  EXPECT_EQ(Output("secret-tool lookup address '" + Address + "'"), "new");

  Keyring.Forget(Address);
  EXPECT_FALSE(Keyring.Find(Address).has_value());
  EXPECT_EQ(Output("secret-tool lookup address '" + Address + "'"), "");
  EXPECT_EQ(Keyring.Find(Other), "other") << "the other calendar's password stays";
  Keyring.Forget(Address);  // nothing to forget: nothing happens
}

TEST(NoSessionBusTest, ThereIsNoKeyringAndNothingIsLoaded) {
  const testing_support::TempFolder Runtime;  // with no bus in it
  const testing_support::ScopedEnv Bus("DBUS_SESSION_BUS_ADDRESS", "");
  const testing_support::ScopedEnv RuntimeDir("XDG_RUNTIME_DIR", Runtime.Path());
  const TKeyring Keyring = SystemKeyring();
  EXPECT_FALSE(Keyring.Store("https://anna@dav.example.org/work/", "pw"));
  EXPECT_FALSE(Keyring.Find("https://anna@dav.example.org/work/").has_value());
  Keyring.Forget("https://anna@dav.example.org/work/");
  EXPECT_FALSE(Loaded("libdayloom-keyring.so"));
  EXPECT_FALSE(Loaded("libsecret"));
  EXPECT_FALSE(Loaded("libdbus"));
}

TEST(NoKeyringTest, KeepsNothing) {
  const TKeyring Keyring = NoKeyring();
  EXPECT_FALSE(Keyring.Store("https://anna@dav.example.org/work/", "pw"));
  EXPECT_FALSE(Keyring.Find("https://anna@dav.example.org/work/").has_value());
  Keyring.Forget("https://anna@dav.example.org/work/");
}

}  // namespace
