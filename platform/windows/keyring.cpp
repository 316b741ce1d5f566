// SystemKeyring on Windows: the Credential Manager. Each password is a
// generic credential of the user's, "Dayloom:" + the address without its
// password, kept on this machine (CRED_PERSIST_LOCAL_MACHINE), its blob
// the password's UTF-8 bytes.

#include <windows.h>
#include <wincred.h>

#include "platform/keyring.h"
#include "platform/windows/wide_text.h"

namespace {

std::wstring TargetName(const std::string& Address) { return Utf8ToWide("Dayloom:" + Address); }

}  // namespace

TKeyring SystemKeyring() {
  return {[](const std::string& Address, const std::string& Password) {
            std::wstring Target = TargetName(Address);
            std::string Blob = Password;
            CREDENTIALW Credential{};
            Credential.Type = CRED_TYPE_GENERIC;
            Credential.TargetName = Target.data();
            Credential.CredentialBlobSize = static_cast<DWORD>(Blob.size());
            Credential.CredentialBlob = reinterpret_cast<LPBYTE>(Blob.data());
            Credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
            const bool Stored = CredWriteW(&Credential, 0) != FALSE;
            SecureZeroMemory(Blob.data(), Blob.size());
            return Stored;
          },
          [](const std::string& Address) -> std::optional<std::string> {
            PCREDENTIALW Found = nullptr;
            if (!CredReadW(TargetName(Address).c_str(), CRED_TYPE_GENERIC, 0, &Found)) return std::nullopt;
            std::string Password(reinterpret_cast<const char*>(Found->CredentialBlob), Found->CredentialBlobSize);
            SecureZeroMemory(Found->CredentialBlob, Found->CredentialBlobSize);
            CredFree(Found);
            return Password;
          },
          [](const std::string& Address) { CredDeleteW(TargetName(Address).c_str(), CRED_TYPE_GENERIC, 0); }};
}
