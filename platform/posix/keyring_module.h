#pragma once
// On Linux the keyring is the Secret Service, reached through libsecret
// (and GLib, GIO and D-Bus with it) in a module of its own,
// libdayloom-keyring.so, loaded the first time a password is stored,
// looked up or forgotten (keyring_loader.cpp), and only where a session
// bus is there to reach a Secret Service on. The module hands its
// services out through one C entry point.

#include <optional>
#include <string>

// Each call gives up, as if there were no keyring, on any error of
// libsecret's and when the Secret Service has not answered within
// KeyringTimeoutSeconds (a prompt to unlock the keyring that nobody
// answers).
struct TKeyringModule {
  bool (*Store)(const std::string& Address, const std::string& Password);
  std::optional<std::string> (*Find)(const std::string& Address);
  void (*Forget)(const std::string& Address);
};

inline constexpr int KeyringTimeoutSeconds = 25;

// The module's entry point: extern "C" const TKeyringModule* DayloomKeyringModule().
inline constexpr char KeyringModuleEntry[] = "DayloomKeyringModule";
