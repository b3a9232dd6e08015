// HTTP/1.1 over the system's own stack: TLS 1.2 or newer, certificates always verified, connections kept alive,
// no proxy, no cookies, and no header that the caller did not give. Only a GET is ever sent twice by itself.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "platform/deadline.h"

namespace platform {

struct HttpHeader {
  std::string name;
  std::string value;
};

struct HttpRequest {
  std::string method = "GET";
  std::string url;  // its path and query go out exactly as escaped here
  std::vector<HttpHeader> headers;
  std::optional<std::string> body;
  std::chrono::milliseconds timeout{25'000};  // for the whole request: redirects and the body included
  std::uint64_t maxBodyBytes = 4 << 20;       // also limits what `sink` is given

  // When set, takes the body of a 200 answer piece by piece in place of `HttpResponse::body`. Its failure ends the
  // transfer as `broken`, with that cause.
  std::function<Result<>(std::string_view piece)> sink;
};

struct HttpResponse {
  enum class Ending {
    complete,
    tooLarge,  // `body` holds the first `maxBodyBytes`
    broken,    // `body` holds what had arrived, and `cause` says what happened
  };

  int status = 0;
  std::string reason;
  std::string contentType;
  std::string location;
  std::string body;
  Ending ending = Ending::complete;
  std::string cause;
};

// Whether a request that got no answer may have reached the server all the same. A write is never sent twice, so
// one whose answer was lost may or may not have been carried out, and only its caller can say so.
enum class Delivery {
  none,       // nothing went out: no name, no connection, a refused certificate, or time up before the request
  uncertain,  // the request went out, and then time ran out or the connection closed before the answer came
};

// Why no answer came.
struct HttpFailure {
  std::string message;  // in Spanish, fit to show
  Delivery delivery = Delivery::none;
};

class HttpTransport;

// May be used from several threads at once.
class HttpClient {
public:
  HttpClient();
  ~HttpClient();

  // Follows up to 10 redirects, never from https to http; "Authorization" goes only to the first address's scheme,
  // host and port. Fails, without quoting any header, when no answer came.
  Result<HttpResponse, HttpFailure> send(const HttpRequest& request) const;

private:
  std::unique_ptr<HttpTransport> transport_;
};

}  // namespace platform
