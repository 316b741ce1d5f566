// libdayloom-keyring.so: the passwords of calendar addresses in the Secret
// Service, through libsecret's simple password calls. Each is filed in the
// default collection under the schema "org.norvane.Dayloom.Calendar" with
// one attribute, "address" (the address without its password), labelled
// "Dayloom: <address>", so that `secret-tool lookup address ADDRESS`
// finds it. Nothing here prints a password.

#include <libsecret/secret.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/posix/keyring_module.h"

namespace {

const SecretSchema CalendarSchema = {
    "org.norvane.Dayloom.Calendar",
    SECRET_SCHEMA_NONE,
    {{"address", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
    0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

// A cancellable that cancels itself KeyringTimeoutSeconds after it was
// made, unless the call it was given to has ended before.
class TDeadline {
 public:
  TDeadline()
      : FCancellable(g_cancellable_new()), FWatch([this] {
          std::unique_lock<std::mutex> Lock(FMutex);
          if (!FEnded.wait_for(Lock, std::chrono::seconds(KeyringTimeoutSeconds), [this] { return FDone; }))
            g_cancellable_cancel(FCancellable);
        }) {}
  ~TDeadline() {
    {
      const std::lock_guard<std::mutex> Lock(FMutex);
      FDone = true;
    }
    FEnded.notify_one();
    FWatch.join();
    g_object_unref(FCancellable);
  }
  TDeadline(const TDeadline&) = delete;
  TDeadline& operator=(const TDeadline&) = delete;

  GCancellable* Cancellable() const { return FCancellable; }

 private:
  GCancellable* FCancellable;
  std::mutex FMutex;
  std::condition_variable FEnded;
  bool FDone = false;
  std::thread FWatch;  // last: it uses the members above
};

// True when the call succeeded; its error, if any, is freed.
bool Succeeded(GError* Error) {
  if (Error == nullptr) return true;
  g_error_free(Error);
  return false;
}

bool Store(const std::string& Address, const std::string& Password) {
  const TDeadline Deadline;
  GError* Error = nullptr;
  const std::string Label = "Dayloom: " + Address;
  const gboolean Stored =
      secret_password_store_sync(&CalendarSchema, SECRET_COLLECTION_DEFAULT, Label.c_str(), Password.c_str(),
                                 Deadline.Cancellable(), &Error, "address", Address.c_str(), nullptr);
  return Succeeded(Error) && Stored;
}

std::optional<std::string> Find(const std::string& Address) {
  const TDeadline Deadline;
  GError* Error = nullptr;
  gchar* const Found =
      secret_password_lookup_sync(&CalendarSchema, Deadline.Cancellable(), &Error, "address", Address.c_str(), nullptr);
  if (!Succeeded(Error) || Found == nullptr) {
    if (Found != nullptr) secret_password_free(Found);
    return std::nullopt;
  }
  std::string Password(Found);
  secret_password_free(Found);  // which clears it first
  return Password;
}

void Forget(const std::string& Address) {
  const TDeadline Deadline;
  GError* Error = nullptr;
  secret_password_clear_sync(&CalendarSchema, Deadline.Cancellable(), &Error, "address", Address.c_str(), nullptr);
  Succeeded(Error);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const TKeyringModule* DayloomKeyringModule() {
  static const TKeyringModule Module{Store, Find, Forget};
  return &Module;
}
