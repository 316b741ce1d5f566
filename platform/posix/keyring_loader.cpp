// SystemKeyring on Linux: the Secret Service, answered by the keyring
// module, which is loaded the first time a password is stored, looked up
// or forgotten, and only when there is a session bus (its address in
// DBUS_SESSION_BUS_ADDRESS, or $XDG_RUNTIME_DIR/bus). Without one, or
// when the module cannot be loaded, there is no keyring.

#include <unistd.h>

#include <cstdlib>
#include <exception>

#include "platform/keyring.h"
#include "platform/posix/keyring_module.h"
#include "platform/posix/module_loader.h"

namespace {

TModuleLoader<TKeyringModule> KeyringModule(DAYLOOM_INSTALLED_KEYRING_MODULE, DAYLOOM_BUILT_KEYRING_MODULE,
                                            KeyringModuleEntry);

bool HasSessionBus() {
  const char* const Address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (Address != nullptr && *Address != '\0') return true;
  const char* const Runtime = std::getenv("XDG_RUNTIME_DIR");
  return Runtime != nullptr && *Runtime != '\0' && access((std::string(Runtime) + "/bus").c_str(), F_OK) == 0;
}

// The loaded module; none without a session bus or a module.
const TKeyringModule* Module() {
  if (!HasSessionBus()) return nullptr;
  try {
    return KeyringModule.operator->();
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

TKeyring SystemKeyring() {
  return {[](const std::string& Address, const std::string& Password) {
            const TKeyringModule* const Keyring = Module();
            return Keyring != nullptr && Keyring->Store(Address, Password);
          },
          [](const std::string& Address) -> std::optional<std::string> {
            const TKeyringModule* const Keyring = Module();
            return Keyring != nullptr ? Keyring->Find(Address) : std::nullopt;
          },
          [](const std::string& Address) {
            if (const TKeyringModule* const Keyring = Module()) Keyring->Forget(Address);
          }};
}
