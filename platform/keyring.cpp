/*
 * Supplies a keyring of three do-nothing callbacks, since calling an empty std::function would
 * throw.
 */
#include "platform/keyring.h"

TKeyring NoKeyring() {
  return {[](const std::string&, const std::string&) { return false; },
          [](const std::string&) -> std::optional<std::string> { return std::nullopt; }, [](const std::string&) {}};
}
