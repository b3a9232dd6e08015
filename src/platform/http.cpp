/*
 * Carries one HTTP request through its redirects to a final answer, all under one deadline. send()
 * checks the request, copies it into an HttpHop and loops: the transport runs one exchange and
 * feeds an HttpAnswer through takeHead() and takeBody(), finish() turns that into a response or a
 * failure, and follow() rewrites the hop for the next round. An answer that was cut short is still
 * returned as a response, with `ending` saying so; a failure means there is no usable answer at
 * all.
 */
#include "platform/http.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "base/utf8.h"
#include "platform/http_transport.h"

namespace platform {
namespace {

constexpr int maxRedirects = 10;

std::string describe(HttpFault fault) {
  using enum HttpFault::Kind;
  switch (fault.kind) {
    case timeout: return std::string(timeoutMessage);
    case unknownHost: return "no se encuentra el nombre del servidor";
    case noConnection: return "conexión rechazada o red no disponible";
    case tls: return "certificado del servidor no válido o conexión no segura";
    case interrupted: return "la conexión se cerró antes de terminar la respuesta";
    case notHttp: return "el servidor no responde en HTTP";
    case other: break;
  }
  return fmt::format("error de red {}", fault.code);
}

// A failure before anything went out, or after a redirect, which is an answer.
std::unexpected<HttpFailure> unsent(std::string message) {
  return std::unexpected(HttpFailure{std::move(message)});
}

// Serves for both methods and header names. A colon is refused because it would end the name
// early. Bytes from 0x80 up fail either way: as signed chars they are negative, as unsigned ones
// they lie above 0x7F.
bool isToken(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c > ' ' && c < 0x7F && c != ':'; });
}

// A line break in a value would let it write headers, or a whole request, of its own.
bool isSafe(const HttpHeader& header) {
  return isToken(header.name) &&
         std::ranges::none_of(header.value, [](unsigned char c) { return c < ' ' || c == 0x7F; });
}

void removeHeader(HttpHop& hop, std::string_view lowerCaseName) {
  std::erase_if(hop.headers, [&](const HttpHeader& header) { return lower(header.name) == lowerCaseName; });
}

bool keepsMethod(int redirectStatus) {
  return redirectStatus == 307 || redirectStatus == 308;
}

bool isRedirect(const HttpResponse& response) {
  return !response.location.empty() &&
         ((response.status >= 301 && response.status <= 303) || keepsMethod(response.status));
}

// Turns `hop` into the request that `redirect` asks for.
Result<> follow(HttpHop& hop, const HttpResponse& redirect) {
  const auto next = resolveUrl(hop.url, redirect.location);
  if (!next) return fail("redirección no válida: " + next.error());
  if (hop.url.scheme == "https" && next->scheme != "https") return fail("redirección a una dirección no segura");

  // Once dropped it stays so: another server must not be able to aim a signed-in request back at ours.
  if (!sameOrigin(hop.url, *next)) removeHeader(hop, "authorization");
  // After 301, 302 or 303 a POST becomes a GET without body or content type; after 307 or 308
  // method and body go out again unchanged.
  if (!keepsMethod(redirect.status)) {
    hop.method = "GET";
    hop.body = {};
    removeHeader(hop, "content-type");
  }
  // Replaced last, because the scheme and origin checks above compare against the old address.
  hop.url = *next;
  return {};
}

// "HTTP/1.1 404 Not Found"
void readStatusLine(std::string_view line, HttpResponse& response) {
  const std::vector<std::string_view> parts = words(line);
  // Returning here leaves the status at 0, which finish() reports as an answer that is not HTTP.
  if (parts.size() < 2 || parts[1].size() != 3) return;
  response.status = static_cast<int>(readInteger(parts[1]).value_or(0));
  // The words are views into `line`, so the pointer difference is an offset: in the example above
  // "Not" starts at 13, and the reason is all of "Not Found" rather than its first word.
  if (parts.size() > 2) response.reason = utf8::repaired(trim(line.substr(parts[2].data() - line.data())));
}

}  // namespace

void HttpAnswer::takeHead(std::string_view head) {
  const std::vector<std::string_view> lines = split(head, '\n');
  HttpResponse response;
  readStatusLine(lines.front(), response);
  // A status line that could not be read has status 0 and is dropped here too.
  if (response.status < 200) return;  // an interim answer: the real one follows

  for (const std::string_view line : std::span(lines).subspan(1)) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string name = lower(line.substr(0, colon));
    const std::string_view value = trim(line.substr(colon + 1));
    if (name == "content-type") response.contentType = value;
    if (name == "location") response.location = value;
    // A length that is negative or not a number counts as 0, which switches off the check for a
    // short body in finish().
    if (name == "content-length") announced_ = std::max<std::int64_t>(readInteger(value).value_or(0), 0);
  }
  // These answers have no body, yet a 304 may state the length its body would have had; finish()
  // would take that for a broken transfer.
  if (response.status == 204 || response.status == 304) announced_ = 0;
  response_ = std::move(response);
}

bool HttpAnswer::takeBody(std::string_view piece) {
  // received_ stays at or below maxBodyBytes, so the subtraction cannot wrap. With a limit of 10
  // and 8 received, a piece of 5 is cut to 2 and the answer marked tooLarge.
  if (const std::uint64_t room = request_.maxBodyBytes - received_; piece.size() > room) {
    piece = piece.substr(0, room);
    response_.ending = HttpResponse::Ending::tooLarge;
  }
  received_ += piece.size();

  if (!request_.sink || response_.status != 200) {
    response_.body += piece;
  } else if (const auto taken = request_.sink(piece); !taken) {
    response_.ending = HttpResponse::Ending::broken;
    response_.cause = taken.error();
  }
  return response_.ending == HttpResponse::Ending::complete;
}

Result<HttpResponse, HttpFailure> HttpAnswer::finish(std::optional<HttpFault> fault) && {
  if (response_.status == 0) {
    // An exchange that ran to its end has sent the request; what came back was no HTTP.
    const HttpFault cause =
        fault.value_or(HttpFault{.kind = HttpFault::Kind::notHttp, .delivery = Delivery::uncertain});
    return std::unexpected(HttpFailure{describe(cause), cause.delivery});
  }

  // Not every stack notices a body that is shorter than announced.
  if (!fault && received_ < announced_) fault = HttpFault{HttpFault::Kind::interrupted};
  // An ending already set by takeBody() wins, since stopping early can itself cause a fault or
  // leave the body shorter than announced.
  if (fault && response_.ending == HttpResponse::Ending::complete) {
    response_.ending = HttpResponse::Ending::broken;
    response_.cause = describe(*fault);
  }
  return std::move(response_);
}

HttpClient::HttpClient() : transport_(std::make_unique<HttpTransport>()) {}

// Defined here because HttpTransport is incomplete in the header, and unique_ptr needs the whole
// type to delete it.
HttpClient::~HttpClient() = default;

Result<HttpResponse, HttpFailure> HttpClient::send(const HttpRequest& request) const {
  const auto url = parseUrl(request.url);
  if (!url) return unsent(url.error());
  if (!isToken(request.method) || !std::ranges::all_of(request.headers, isSafe)) {
    return unsent("una cabecera de la petición contiene caracteres no válidos");
  }

  HttpHop hop{.method = request.method, .url = *url, .headers = request.headers, .deadline = Deadline(request.timeout)};
  // A view, not a copy: the caller's request must stay unchanged until send() returns.
  if (request.body) hop.body = *request.body;

  for (int redirects = 0;; ++redirects) {
    if (hop.deadline.passed()) return unsent(std::string(timeoutMessage));
    hop.url.target = requestTarget(hop.url.target);

    // Each hop gets a fresh answer, so the body of a redirect does not count against the limit of
    // the next one.
    HttpAnswer answer(request);
    const auto fault = transport_->exchange(hop, answer);
    auto response = std::move(answer).finish(fault);
    if (!response || !isRedirect(*response)) return response;

    // Tested after the exchange: 10 redirects are followed, making at most 11 exchanges.
    if (redirects == maxRedirects) return unsent("demasiadas redirecciones");
    if (const auto followed = follow(hop, *response); !followed) return unsent(followed.error());
  }
}

}  // namespace platform
