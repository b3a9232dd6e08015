/*
 * Opens TCP connections and sends through non-blocking sockets, so that waiting happens in `poll`,
 * under the caller's deadline. Connecting and sending both wait in `awaitRoom`, and system errors
 * become messages in `failure`. The name lookup stands apart and has no deadline.
 */
#include "platform/socket.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {
namespace {

auto failure(int error) {
  if (error == ECONNREFUSED) return fail(std::string(refusedMessage));
  if (error == ETIMEDOUT) return fail(std::string(timeoutMessage));
  return fail(std::generic_category().message(error));
}

// 0 once the socket can be written to, or else its error.
int awaitRoom(int descriptor, Deadline deadline) {
  pollfd watched{.fd = descriptor, .events = POLLOUT};
  int ready = 0;
  do {
    // The time left is asked for again after a signal interrupts the wait, so signals do not
    // restart the full wait.
    ready = poll(&watched, 1, deadline.millisecondsLeft());
  } while (ready < 0 && errno == EINTR);
  if (ready <= 0) return ready == 0 ? ETIMEDOUT : errno;

  int error = 0;
  socklen_t size = sizeof error;
  // A socket also becomes writable when its connection fails, so only SO_ERROR tells the two
  // apart.
  return getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

}  // namespace

std::vector<SocketAddress> lookUpHost(const std::string& host, const std::string& port) {
  // The family is left open, so both IPv4 and IPv6 addresses may come back. Naming the socket type
  // avoids repeats of an address for other types.
  const addrinfo wanted{.ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), port.c_str(), &wanted, &found) != 0) return {};

  std::vector<SocketAddress> addresses;
  for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
    // The record is copied, because freeaddrinfo releases the whole list below.
    addresses.push_back({entry->ai_family, {reinterpret_cast<const char*>(entry->ai_addr), entry->ai_addrlen}});
  }
  freeaddrinfo(found);
  return addresses;
}

Socket::~Socket() {
  if (handle_ >= 0) close(handle_);
}

Result<> Socket::connect(const SocketAddress& address, Deadline deadline) {
  // The handle is kept before connecting, so the destructor closes it after a failure too.
  handle_ = socket(address.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (handle_ < 0) return failure(errno);

  const auto* record = reinterpret_cast<const sockaddr*>(address.bytes.data());
  // EINPROGRESS is the usual answer of a non-blocking socket: the outcome comes later, through
  // `awaitRoom`.
  if (::connect(handle_, record, address.bytes.size()) != 0 && errno != EINPROGRESS) return failure(errno);
  if (const int error = awaitRoom(handle_, deadline)) return failure(error);
  return {};
}

Result<std::size_t> Socket::sendSome(std::string_view bytes, Deadline deadline) {
  if (const int error = awaitRoom(handle_, deadline)) return failure(error);
  // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE, which
  // ends the process by default.
  const ssize_t taken = send(handle_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  if (taken >= 0) return taken;
  // The room can be gone again by now; that counts as nothing taken, not as a failure.
  if (errno == EAGAIN) return 0;
  return failure(errno);
}

}  // namespace platform
