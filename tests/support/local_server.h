#pragma once
// A server program started by a test on loopback, and ended (by its own
// process id) when the object goes: Radicale, or a small answering server.

#include <string>
#include <vector>

namespace testing_support {

// A port on 127.0.0.1 that was free a moment ago.
int FreeLoopbackPort();

class LocalServer {
 public:
  // Starts Command (its program and arguments; the program is looked up on
  // PATH) with its output going to Log, and waits up to 20 seconds until
  // 127.0.0.1:Port takes connections. Ready() tells whether it did.
  LocalServer(const std::vector<std::string>& Command, int Port, const std::string& Log);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  bool Ready() const { return FReady; }
  // "http://127.0.0.1:PORT"
  std::string Address() const;

 private:
  int FPid = -1;
  int FPort;
  bool FReady = false;
};

// Sends one HTTP request to 127.0.0.1:Port and returns the status code of
// the answer, 0 when there was none.
int HttpRequest(int Port, const std::string& Method, const std::string& Path, const std::string& ContentType,
                const std::string& Body);

}  // namespace testing_support
