#include "platform/tcp.h"

#include <future>
#include <thread>

#include "base/numbers.h"
#include "platform/socket.h"

namespace platform {
namespace {

// Windows takes a buffer of any size whole, whether or not the other end reads.
constexpr std::size_t largestPiece = 64 << 10;

// A lookup cannot be interrupted, so it runs on a thread that can be left behind.
Result<std::vector<SocketAddress>> addressesOf(std::string_view host, std::int64_t port, Deadline deadline) {
  if (host.contains('\0')) return fail("dirección no válida");
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);

  std::packaged_task lookUp(lookUpHost);
  auto found = lookUp.get_future();
  std::thread(std::move(lookUp), std::string(host.empty() ? "127.0.0.1" : host), itoa(port)).detach();
  if (found.wait_for(std::chrono::milliseconds(deadline.millisecondsLeft())) != std::future_status::ready) {
    return fail(std::string(timeoutMessage));
  }
  return found.get();
}

}  // namespace

TcpConnection::TcpConnection(std::unique_ptr<Socket> socket) : socket_(std::move(socket)) {}

TcpConnection::TcpConnection(TcpConnection&&) noexcept = default;

TcpConnection::~TcpConnection() = default;

Result<TcpConnection> TcpConnection::open(std::string_view host, std::int64_t port, std::chrono::milliseconds timeout) {
  if (port < 1 || port > 65535) return fail("puerto no válido");

  const Deadline deadline(timeout);
  const auto addresses = addressesOf(host, port, deadline);
  if (!addresses) return fail(addresses.error());

  std::string cause = "no se encuentra esa dirección";
  std::size_t untried = addresses->size();
  for (const SocketAddress& address : *addresses) {
    // An address that never answers must leave time for the others.
    const Deadline share(std::chrono::milliseconds(deadline.millisecondsLeft() / untried--));
    auto socket = std::make_unique<Socket>();
    const auto connected = socket->connect(address, share);
    if (connected) return TcpConnection(std::move(socket));
    cause = connected.error();
  }
  return fail(cause);
}

Result<> TcpConnection::write(std::string_view bytes, std::chrono::milliseconds timeout) {
  const Deadline deadline(timeout);
  while (!bytes.empty()) {
    if (deadline.passed()) return fail(std::string(timeoutMessage));
    const auto taken = socket_->sendSome(bytes.substr(0, largestPiece), deadline);
    if (!taken) return fail(taken.error());
    bytes.remove_prefix(*taken);
  }
  return {};
}

}  // namespace platform
