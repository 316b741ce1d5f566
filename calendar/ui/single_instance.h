#pragma once
// One window per user on Linux: the first program listens on a local
// socket of the user's ($XDG_RUNTIME_DIR/dayloom, else one in the
// temporary folder named with the user's id); a later one hands its
// calendars there (calendar/form/instance_message.h) and ends.

#include <QLocalServer>
#include <functional>
#include <string>
#include <vector>

// Hands Arguments to the window already open for this user; false when
// there is none.
bool HandToRunningWindow(const std::vector<std::string>& Arguments);

// The window's end of the socket: each message that arrives goes to
// Received, on the window's thread.
class TInstanceServer : public QObject {
 public:
  using TReceived = std::function<void(const std::vector<std::string>& Calendars)>;
  explicit TInstanceServer(TReceived Received);

 private:
  QLocalServer FServer;
  TReceived FReceived;
};
