/*
 * Runs a server as a child process for the length of a test and talks to it over plain loopback
 * sockets. The constructor polls the given port until it takes a connection, so Command must make
 * the server listen on that same port; FreeLoopbackPort can supply the number beforehand. FPid
 * links constructor and destructor: -1 means there is no child left to end.
 */
#include "tests/support/local_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace testing_support {

namespace {

sockaddr_in Loopback(int Port) {
  sockaddr_in Address{};
  Address.sin_family = AF_INET;
  Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  Address.sin_port = htons(static_cast<std::uint16_t>(Port));
  return Address;
}

// A connected socket to 127.0.0.1:Port, or -1.
int Connect(int Port) {
  const int Socket = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in Address = Loopback(Port);
  if (connect(Socket, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) == 0) return Socket;
  close(Socket);
  return -1;
}

}  // namespace

int FreeLoopbackPort() {
  const int Socket = socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 lets the system pick a free port, which getsockname then reads back.
  sockaddr_in Address = Loopback(0);
  socklen_t Length = sizeof Address;
  bind(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof Address);
  getsockname(Socket, reinterpret_cast<sockaddr*>(&Address), &Length);
  close(Socket);
  return ntohs(Address.sin_port);
}

LocalServer::LocalServer(const std::vector<std::string>& Command, int Port, const std::string& Log) : FPort(Port) {
  // execvp wants writable char pointers and a null at the end, so Argv points into this copy,
  // which must outlive the call.
  std::vector<std::string> Texts = Command;
  std::vector<char*> Argv;
  for (std::string& Text : Texts) Argv.push_back(Text.data());
  Argv.push_back(nullptr);
  FPid = fork();
  if (FPid == 0) {
    const int Out = open(Log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // _exit leaves out the exit handlers and buffered output that the child inherited from the
    // test process.
    if (Out < 0 || dup2(Out, 1) < 0 || dup2(Out, 2) < 0) _exit(127);
    execvp(Argv[0], Argv.data());
    _exit(127);
  }
  // 200 tries with 100 ms between them make up the 20 seconds.
  for (int Try = 0; Try < 200 && FPid > 0; ++Try) {
    if (const int Socket = Connect(Port); Socket >= 0) {
      close(Socket);
      FReady = true;
      return;
    }
    if (waitpid(FPid, nullptr, WNOHANG) == FPid) {  // it gave up
      // waitpid has already collected the child, so its number may be given to another process; -1
      // keeps the destructor from signalling that one.
      FPid = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

LocalServer::~LocalServer() {
  if (FPid <= 0) return;
  kill(FPid, SIGTERM);
  // Waits until the server has really ended, which also keeps it from staying behind as a zombie.
  waitpid(FPid, nullptr, 0);
}

std::string LocalServer::Address() const { return "http://127.0.0.1:" + std::to_string(FPort); }

int HttpRequest(int Port, const std::string& Method, const std::string& Path, const std::string& ContentType,
                const std::string& Body) {
  const int Socket = Connect(Port);
  if (Socket < 0) return 0;
  const std::string Request = Method + " " + Path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(Port) +
                              "\r\nContent-Type: " + ContentType + "\r\nContent-Length: " +
                              std::to_string(Body.size()) + "\r\nConnection: close\r\n\r\n" + Body;
  for (std::size_t Sent = 0; Sent < Request.size();) {
    // send may take only part of the request, hence the loop. MSG_NOSIGNAL turns a closed
    // connection into an error instead of a SIGPIPE that would kill the test.
    const ssize_t Done = send(Socket, Request.data() + Sent, Request.size() - Sent, MSG_NOSIGNAL);
    if (Done <= 0) break;
    Sent += static_cast<std::size_t>(Done);
  }
  std::string Answer;
  char Buffer[4096];
  // Reads until the server closes, which the "Connection: close" header asks for.
  for (ssize_t Read; (Read = recv(Socket, Buffer, sizeof Buffer, 0)) > 0;) Answer.append(Buffer, Read);
  close(Socket);
  // "HTTP/1.1 201 Created"
  const std::size_t Space = Answer.find(' ');
  // atoi stops at the first character that is no digit, so "201 Created" gives 201.
  return Space == std::string::npos ? 0 : std::atoi(Answer.c_str() + Space + 1);
}

}  // namespace testing_support
