#include "platform/socket.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include "platform/windows/owned.h"
#include "platform/windows/system_error.h"
#include "platform/windows/wide.h"

namespace platform {
namespace {

auto failure(int error) {
  if (error == WSAECONNREFUSED) return fail(std::string(refusedMessage));
  if (error == WSAETIMEDOUT) return fail(std::string(timeoutMessage));
  return fail(systemMessage(error));
}

// 0 once the socket can be written to, or else its error. WSAPoll would miss a failed connection on older systems.
int awaitRoom(SOCKET socket, Deadline deadline) {
  fd_set writable{1, {socket}};
  fd_set failed = writable;
  const int left = deadline.millisecondsLeft();
  timeval limit{left / 1000, left % 1000 * 1000};
  const int ready = select(0, nullptr, &writable, &failed, &limit);
  if (ready <= 0) return ready == 0 ? WSAETIMEDOUT : WSAGetLastError();

  int error = 0;
  int size = sizeof error;
  if (getsockopt(socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size) != 0) return WSAGetLastError();
  return error;
}

}  // namespace

std::vector<SocketAddress> lookUpHost(const std::string& host, const std::string& port) {
  // Every connection begins with a lookup, so Winsock starts here.
  static WSADATA winsock;
  [[maybe_unused]] static const int started = WSAStartup(MAKEWORD(2, 2), &winsock);

  const ADDRINFOW wanted{.ai_socktype = SOCK_STREAM};
  Owned<ADDRINFOW*, FreeAddrInfoW> found;
  if (GetAddrInfoW(widen(host).c_str(), widen(port).c_str(), &wanted, found.put()) != 0) return {};

  std::vector<SocketAddress> addresses;
  for (const ADDRINFOW* entry = found.get(); entry; entry = entry->ai_next) {
    addresses.push_back({entry->ai_family, {reinterpret_cast<const char*>(entry->ai_addr), entry->ai_addrlen}});
  }
  return addresses;
}

Socket::~Socket() {
  if (handle_ != -1) closesocket(handle_);
}

Result<> Socket::connect(const SocketAddress& address, Deadline deadline) {
  handle_ = WSASocketW(address.family, SOCK_STREAM, 0, nullptr, 0, WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
  u_long nonBlocking = 1;
  if (handle_ == -1 || ioctlsocket(handle_, FIONBIO, &nonBlocking) != 0) return failure(WSAGetLastError());

  const auto* record = reinterpret_cast<const sockaddr*>(address.bytes.data());
  if (::connect(handle_, record, address.bytes.size()) != 0 && WSAGetLastError() != WSAEWOULDBLOCK) {
    return failure(WSAGetLastError());
  }
  if (const int error = awaitRoom(handle_, deadline)) return failure(error);
  return {};
}

Result<std::size_t> Socket::sendSome(std::string_view bytes, Deadline deadline) {
  if (const int error = awaitRoom(handle_, deadline)) return failure(error);
  const int taken = send(handle_, bytes.data(), bytes.size(), 0);
  if (taken >= 0) return taken;
  if (WSAGetLastError() == WSAEWOULDBLOCK) return 0;
  return failure(WSAGetLastError());
}

}  // namespace platform
