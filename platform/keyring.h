#pragma once
// Passwords of calendar addresses, kept by the system's keyring and never
// in the settings: the Credential Manager on Windows (CredWriteW,
// CredReadW, CredDeleteW), the Secret Service through libsecret on Linux,
// when a session bus with a Secret Service answers. Each password is filed
// under its address without the password (WithoutPasswordPart of
// platform/address_scheme.h), the key the window's list keeps.
//
// On Linux libsecret is a module of its own, libdayloom-keyring.so,
// loaded the first time a password is stored or looked up, so that a
// window or a run that needs no password never loads it.

#include <functional>
#include <optional>
#include <string>

struct TKeyring {
  // Keeps Password for Address; false when there is no keyring to keep it
  // (none runs, or it refused), so that the caller keeps it for the run only.
  std::function<bool(const std::string& Address, const std::string& Password)> Store;
  // The password kept for Address; nothing when none is kept or there is
  // no keyring.
  std::function<std::optional<std::string>(const std::string& Address)> Find;
  // Forgets the password kept for Address, if any.
  std::function<void(const std::string& Address)> Forget;
};

// The system's keyring, as above.
TKeyring SystemKeyring();

// A keyring that keeps nothing: Store gives false, Find nothing.
TKeyring NoKeyring();
