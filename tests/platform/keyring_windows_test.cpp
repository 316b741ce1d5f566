// The keyring on Windows, under wine: the Credential Manager's generic
// credential "Dayloom:" + the address, its blob the password's UTF-8.

#include <windows.h>
#include <wincred.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/keyring.h"
#include "platform/windows/wide_text.h"

namespace {

TEST(CredentialManagerKeyringTest, APasswordIsStoredFoundAndForgottenUnderItsAddress) {
  const std::string Address = "https://anna@dav.example.org/Календарь/";
  const std::string Other = "webcal://bob@example.org/b.ics";
  const TKeyring Keyring = SystemKeyring();
  // Credentials persist beyond the process, so one left by an interrupted run would make the first
  // Find below fail.
  Keyring.Forget(Address);
  EXPECT_FALSE(Keyring.Find(Address).has_value());

  ASSERT_TRUE(Keyring.Store(Address, "pä ss:w@rd"));
  ASSERT_TRUE(Keyring.Store(Other, "other"));
  EXPECT_EQ(Keyring.Find(Address), "pä ss:w@rd");

  PCREDENTIALW Stored = nullptr;
  // Reads past TKeyring to check the stored form itself; the assertion must stop the test on
  // failure, as Stored would still be null.
  ASSERT_TRUE(CredReadW(Utf8ToWide("Dayloom:" + Address).c_str(), CRED_TYPE_GENERIC, 0, &Stored));
  EXPECT_EQ(Stored->Persist, static_cast<DWORD>(CRED_PERSIST_LOCAL_MACHINE));
  // The blob is counted, not null-terminated: ten characters, eleven bytes, since "ä" takes two.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(Stored->CredentialBlob), Stored->CredentialBlobSize),
            "p\xC3\xA4 ss:w@rd");
  CredFree(Stored);

  // Storing under an address already present must replace its password.
  ASSERT_TRUE(Keyring.Store(Address, "new"));
  EXPECT_EQ(Keyring.Find(Address), "new");
  Keyring.Forget(Address);
  EXPECT_FALSE(Keyring.Find(Address).has_value());
  EXPECT_EQ(Keyring.Find(Other), "other");
  Keyring.Forget(Other);
  // The credential is already gone here, so this call covers forgetting an absent one.
  Keyring.Forget(Other);
}

}  // namespace
