/*
 * Carries calendars from a later start of the program to the window already open, over a local
 * socket whose name both ends take from SocketName. One connection carries one message, and its
 * closing marks the end. HandToRunningWindow has to be tried before a TInstanceServer is made.
 */
#include "calendar/ui/single_instance.h"

#include <unistd.h>

#include <QDir>
#include <QLocalSocket>
#include <QString>

#include "calendar/form/instance_message.h"

namespace {

constexpr int ConnectMilliseconds = 1000;
constexpr int SendMilliseconds = 5000;

// The temporary folder can be shared between users, so the id keeps their sockets apart: in /tmp,
// user 1000 gets /tmp/dayloom-1000.
QString SocketName() {
  const QByteArray Runtime = qgetenv("XDG_RUNTIME_DIR");
  if (!Runtime.isEmpty()) return QDir(QString::fromLocal8Bit(Runtime)).filePath(QStringLiteral("dayloom"));
  return QDir(QDir::tempPath()).filePath(QStringLiteral("dayloom-%1").arg(getuid()));
}

}  // namespace

bool HandToRunningWindow(const std::vector<std::string>& Arguments) {
  QLocalSocket Socket;
  Socket.connectToServer(SocketName());
  if (!Socket.waitForConnected(ConnectMilliseconds)) return false;
  const std::string Message = CalendarsMessage(Arguments);
  Socket.write(Message.data(), static_cast<qint64>(Message.size()));
  // The window takes the message once the connection closes.
  const bool Sent = Socket.waitForBytesWritten(SendMilliseconds) || Message.empty();
  Socket.disconnectFromServer();
  // The close may already be complete here, with nothing left to wait for.
  if (Socket.state() != QLocalSocket::UnconnectedState) Socket.waitForDisconnected(SendMilliseconds);
  return Sent;
}

TInstanceServer::TInstanceServer(TReceived Received) : FReceived(std::move(Received)) {
  // Only this user may connect. A socket left by a program that ended
  // without closing it is removed; one that answers was found by
  // HandToRunningWindow already.
  FServer.setSocketOptions(QLocalServer::UserAccessOption);
  const QString Name = SocketName();
  if (!FServer.listen(Name) && FServer.serverError() == QAbstractSocket::AddressInUseError) {
    QLocalServer::removeServer(Name);
    FServer.listen(Name);
  }
  connect(&FServer, &QLocalServer::newConnection, this, [this] {
    // One signal may find several connections waiting; the loop ends at the null pointer.
    while (QLocalSocket* Socket = FServer.nextPendingConnection()) {
      connect(Socket, &QLocalSocket::disconnected, this, [this, Socket] {
        const QByteArray Message = Socket->readAll();
        // The socket is still emitting disconnected, so it must not be deleted on the spot.
        Socket->deleteLater();
        FReceived(CalendarsOfMessage(std::string_view(Message.constData(), static_cast<std::size_t>(Message.size()))));
      });
    }
  });
}
