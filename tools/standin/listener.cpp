/*
 * Accepts loopback connections on one thread and serves each on another, until the destructor ends
 * them all. The mutex guards open_, the sockets still in use, and workers_. Stopping goes from the
 * acceptor to the connections to the workers, so that no connection can appear after the others
 * have been shut down.
 */
#include "standin/listener.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace standin {
namespace {

void enable(int socket, int level, int option) {
  const int on = 1;
  setsockopt(socket, level, option, &on, sizeof on);
}

int listenOn(int port) {
  const int listening = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  enable(listening, SOL_SOCKET, SO_REUSEADDR);
  const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
  if (bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(listening, SOMAXCONN) != 0) {
    // Kept at once, because close may change errno.
    const int cause = errno;
    close(listening);
    throw std::system_error(cause, std::generic_category(), "cannot listen on port " + std::to_string(port));
  }
  return listening;
}

// Asks the system, since port 0 leaves the choice to it.
int portOf(int socket) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

}  // namespace

Listener::Listener(int port, Serve serve)
    : serve_(std::move(serve)),
      socket_(listenOn(port)),
      port_(portOf(socket_)),
      acceptor_(&Listener::acceptConnections, this) {}

Listener::~Listener() {
  // Shutting a socket down wakes the thread that is blocked on it.
  shutdown(socket_, SHUT_RDWR);
  acceptor_.join();
  close(socket_);
  {
    const std::lock_guard lock(mutex_);
    for (const int connection : open_) shutdown(connection, SHUT_RDWR);
  }
  // Joins the workers without holding the mutex, which each of them needs in order to finish.
  workers_.clear();
}

void Listener::acceptConnections() {
  for (int order = 0;;) {
    const int connection = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
    enable(connection, IPPROTO_TCP, TCP_NODELAY);
    // Held until the worker is recorded, so a quick one cannot erase its socket before it is
    // inserted.
    const std::lock_guard lock(mutex_);
    open_.insert(connection);
    workers_.emplace_back(&Listener::serveAndClose, this, connection, order++);
  }
}

void Listener::serveAndClose(int connection, int order) {
  serve_(connection, order);
  // Erasing and closing under one lock keeps the destructor from shutting down a number the system
  // has already reused.
  const std::lock_guard lock(mutex_);
  open_.erase(connection);
  close(connection);
}

}  // namespace standin
