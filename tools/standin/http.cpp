// cpp-httplib reads and writes the messages. The sockets are ours, because its own loop waits out idle connections
// before it stops.
#include "standin/http.h"

#include <httplib.h>

#include <utility>

#include "base/text.h"
#include "standin/tls.h"

namespace standin {
namespace {

// Keeps the bytes of the present request, and holds the answer back so that it leaves in one piece, or cut short.
class Connection final : public httplib::Stream {
public:
  Connection(int socket, SSL* tls) : socket_(socket), tls_(tls) {}

  // Claims to be ready at all times because read does the waiting itself.
  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}
  socket_t socket() const override { return socket_; }

  // Hands out bytes already received before it waits for more. They stay in received_ after being
  // read, because rawBody needs them until the exchange ends.
  ssize_t read(char* bytes, std::size_t size) override {
    if (consumed_ == received_.size() && !receiveMore()) return -1;
    const std::size_t count = received_.copy(bytes, size, consumed_);
    consumed_ += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* bytes, std::size_t size) override {
    unsent_.append(bytes, size);
    return static_cast<ssize_t>(size);
  }

  // The library keeps only the parts of a multipart body.
  std::string rawBody() const {
    // Relies on received_ beginning with the present request, which finishExchange sees to. The
    // first blank line ends the headers, and consumed_ marks how far the library has read.
    const std::size_t start = received_.find("\r\n\r\n") + 4;
    return received_.substr(start, consumed_ - start);
  }

  // Sends the answer less its last bytesWithheld bytes, then forgets the request. Bytes of a
  // following request stay: with 300 of 420 consumed, 120 remain and consumed_ returns to 0.
  void finishExchange(std::size_t bytesWithheld) {
    unsent_.resize(unsent_.size() - std::min(bytesWithheld, unsent_.size()));
    flush();
    received_.erase(0, std::exchange(consumed_, 0));
  }

private:
  bool receiveMore() {
    flush();  // the client may be waiting for "100 Continue"
    char buffer[16384];
    const ssize_t count = tls_ ? SSL_read(tls_, buffer, sizeof buffer) : recv(socket_, buffer, sizeof buffer, 0);
    // The test also keeps a result of -1 from being taken as a huge length. The end of the stream
    // and an error look the same to the caller.
    if (count > 0) received_.append(buffer, count);
    return count > 0;
  }

  // Repeats because one call may take just part of the bytes. With MSG_NOSIGNAL, a client that has
  // gone makes send fail instead of raising SIGPIPE. After a failure the rest is dropped.
  void flush() {
    for (std::string_view rest = unsent_; !rest.empty();) {
      const ssize_t count = tls_ ? SSL_write(tls_, rest.data(), static_cast<int>(rest.size()))
                                 : send(socket_, rest.data(), rest.size(), MSG_NOSIGNAL);
      if (count <= 0) break;
      rest.remove_prefix(count);
    }
    unsent_.clear();
  }

  int socket_;
  SSL* tls_;
  std::string received_;
  std::size_t consumed_ = 0;
  std::string unsent_;
};

// Borrows the library's parsing and formatting without its listening: serveHttp drives it one
// exchange at a time, and one handler takes every path.
class Protocol final : public httplib::Server {
public:
  explicit Protocol(const Handler& handler) {
    // Unlike a dot, this class also matches line breaks.
    const std::string anyPath = "[^]*";
    Get(anyPath, handler).Post(anyPath, handler).Put(anyPath, handler).Delete(anyPath, handler);
    set_keep_alive_max_count(100000).set_keep_alive_timeout(3600);
  }

  // False when the connection is over.
  bool exchange(Connection& connection) {
    bool closed = false;
    return process_request(connection, false, closed, nullptr) && !closed;
  }
};

Request toRequest(const httplib::Request& in, const Connection& connection) {
  Request request{.method = in.method,
                  .target = in.target,
                  .body = in.is_multipart_form_data() ? connection.rawBody() : in.body,
                  .contentType = in.get_header_value("Content-Type"),
                  .query = {in.params.begin(), in.params.end()}};
  for (const auto& [name, value] : in.headers) {
    // The library puts the addresses among the headers, though the client did not send them.
    const bool addedByLibrary = name.starts_with("REMOTE_") || name.starts_with("LOCAL_");
    if (!addedByLibrary) request.headers[lower(name)] = value;
  }
  for (const auto& [name, part] : in.files) {
    request.parts.push_back({name, part.filename, part.content_type, part.content});
  }
  constexpr std::string_view bearer = "Bearer ";
  const std::string authorization = request.header("Authorization");
  // The prefix is matched with its exact case; with any other scheme the token stays empty.
  if (authorization.starts_with(bearer)) request.token = authorization.substr(bearer.size());
  return request;
}

}  // namespace

std::string Request::header(std::string_view name) const {
  const auto found = headers.find(lower(name));
  return found == headers.end() ? "" : found->second;
}

// Leaves the closing of the socket to the caller. The handler and the loop share bytesWithheld: a
// value other than 0 shortens the answer and ends the connection.
void serveHttp(int socket, SSL_CTX* tls, const std::function<Response(const Request&)>& respond) {
  const Owned<SSL> session(tls ? SSL_new(tls) : nullptr, SSL_free);
  Connection connection(socket, session.get());
  std::size_t bytesWithheld = 0;
  Protocol protocol([&](const httplib::Request& in, httplib::Response& out) {
    const Response response = respond(toRequest(in, connection));
    out.status = response.status;
    out.set_content(response.body, response.contentType);
    // A body of 10 bytes loses 6 and sends 4, while its announced length stays 10. The added 1
    // makes the value positive even for an empty body, so the loop still ends.
    if (response.cut) bytesWithheld = response.body.size() / 2 + 1;
  });

  if (session && (SSL_set_fd(session.get(), socket) != 1 || SSL_accept(session.get()) != 1)) return;
  for (bool open = true; open && bytesWithheld == 0;) {
    open = protocol.exchange(connection);
    // Runs after the last exchange too, since the answer is still waiting in the connection.
    connection.finishExchange(bytesWithheld);
  }
}

std::string percentDecoded(const std::string& text) {
  // The second argument leaves a plus sign alone: "a%20b+c" becomes "a b+c".
  return httplib::detail::decode_url(text, false);
}

}  // namespace standin
