// The seam between `HttpClient` and the system's own HTTP stack: one request and its answer, without redirects.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/url.h"
#include "platform/http.h"

namespace platform {

// One request on the wire. Its target is escaped and its headers are known to be safe to send.
struct HttpHop {
  std::string method;
  Url url;
  std::vector<HttpHeader> headers;
  std::string_view body;
  Deadline deadline;

  // When a kept-alive connection dies under a request, nobody knows whether the server acted on it, and the system's
  // stacks send it again. That is harmless only for a read. A write gets a new connection of its own, which cannot be
  // stale and is never tried twice, so a sale is neither booked double nor lost to an old connection.
  bool onlyReads() const { return method == "GET"; }
};

// Why an exchange did not reach the end of its answer. The portable side finds the words.
struct HttpFault {
  // `tls` includes a refused certificate, which WinHTTP's error codes do not always tell apart.
  enum class Kind { timeout, unknownHost, noConnection, tls, interrupted, notHttp, other };

  Kind kind = Kind::other;
  long code = 0;  // the stack's own
  Delivery delivery = Delivery::none;
};

// Gathers an answer as the transport reads it.
class HttpAnswer {
public:
  explicit HttpAnswer(const HttpRequest& request) : request_(request) {}

  // The status line and the headers as they came, once they are complete.
  void takeHead(std::string_view head);

  // False when no more of the body is wanted.
  [[nodiscard]] bool takeBody(std::string_view piece);

  Result<HttpResponse, HttpFailure> finish(std::optional<HttpFault> fault) &&;

private:
  const HttpRequest& request_;
  HttpResponse response_;
  std::uint64_t received_ = 0;
  std::uint64_t announced_ = 0;
};

// Each system's folder implements it. May be used from several threads at once.
class HttpTransport {
public:
  HttpTransport();
  ~HttpTransport();

  // Returns by the hop's deadline, and calls `answer` only on the calling thread.
  [[nodiscard]] std::optional<HttpFault> exchange(const HttpHop& hop, HttpAnswer& answer);

private:
  struct Connections;
  std::unique_ptr<Connections> connections_;
};

}  // namespace platform
