/*
 * Carries the HTTP traffic of APIClient. newRequest builds the address and headers, transmit sends
 * the request, and exchange turns a refusing status into an error; send, remove, doJSON and doMap
 * build on exchange and differ in what they do with the answer. doBytes calls transmit directly,
 * so a 401 there doesn't run OnUnauthorized. Threads share the token under a mutex, but `Timeout`
 * and OnUnauthorized are read without a lock and have to be set beforehand.
 */
#include "api/client.h"

#include <fmt/core.h>

#include <algorithm>

#include "api/requests.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/utf8.h"
#include "platform/http.h"

inline namespace api {

using platform::HttpRequest;
using platform::HttpResponse;

namespace {

constexpr std::string_view jsonType = "application/json";

std::string_view withoutTrailingSlashes(std::string_view address) {
  while (address.ends_with('/')) address.remove_suffix(1);
  return address;
}

// Covers 0x00 to 0x1F, DEL and 0x80 to 0x9F. A tab counts; the space and 0xA0 don't.
bool isControl(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

std::unexpected<std::string> noConnection(std::string_view cause) {
  return fail(fmt::format("no se pudo conectar con el servidor: {}", cause));
}

// A failure after which the service has done nothing, as far as anyone can tell.
std::unexpected<FalloPeticion> notDone(std::string text) {
  return std::unexpected(FalloPeticion{std::move(text)});
}

// Tries the "error" text of a JSON answer, then the raw body, then the status line. So
// {"error":"sin stock"} gives "sin stock", and an empty body gives something like "502 Bad
// Gateway".
std::string errorText(const HttpResponse& response) {
  std::string stated = Json::parse(response.body).value_or(Json()).get("error").text().value_or("");
  if (!stated.empty()) return stated;
  return orElse(trim(utf8::repaired(response.body)), statusLine(response));
}

}  // namespace

std::unexpected<std::string> invalidAnswer(std::string_view cause) {
  return fail(fmt::format("respuesta no válida del servidor: {}", cause));
}

// Any status counts as a response here, even 500; only transport failures become errors. Of these,
// just the ones marked uncertain turn into `incierta`, which tells the caller that a repeat might
// do the work twice.
Result<HttpResponse, FalloPeticion> transmit(const platform::HttpClient& http, const HttpRequest& request) {
  Result<HttpResponse, platform::HttpFailure> response = http.send(request);
  if (response) return std::move(*response);
  const bool mayHaveArrived = response.error().delivery == platform::Delivery::uncertain;
  return std::unexpected(FalloPeticion{noConnection(response.error().message).error(),
                                       mayHaveArrived ? Entrega::incierta : Entrega::fallida});
}

// 204 succeeds; 304 and 404 don't.
bool succeeded(const HttpResponse& response) {
  return response.status < 300;
}

// The trim removes the space left behind when the reason is empty.
std::string statusLine(const HttpResponse& response) {
  return trimmed(fmt::format("{} {}", response.status, utf8::repaired(response.reason)));
}

// What arrived is used if it is whole JSON. If not, why it stopped says more than where.
Result<Json> parseAnswer(const HttpResponse& response) {
  Result<Json> json = Json::parse(response.body);
  if (json) return json;
  switch (response.ending) {
    case HttpResponse::Ending::broken: return invalidAnswer(response.cause);
    case HttpResponse::Ending::tooLarge:
      // Shifting by 20 divides by 1,048,576 and rounds down, so 16,777,216 bytes read as 16 MiB.
      return invalidAnswer(fmt::format("supera los {} MiB", response.body.size() >> 20));
    case HttpResponse::Ending::complete: break;
  }
  return invalidAnswer(json.error());
}

std::string positiveOr(std::int64_t value, int fallback) {
  return itoa(value > 0 ? value : fallback);
}

// Pages count from 1: a page and limit of 0 with a default of 50 give "?page=1&limit=50".
std::string pageQuery(std::int64_t page, std::int64_t limit, int defaultLimit) {
  return "?page=" + positiveOr(page, 1) + "&limit=" + positiveOr(limit, defaultLimit);
}

std::string lowerExtension(std::string_view path) {
  // Looks for separators as well as the dot, so that a dot in a folder name isn't taken for an
  // extension: "fotos/Logo.PNG" gives ".png" and "v1.2/logo" gives "".
  const std::size_t mark = path.find_last_of("./\\");
  return mark != path.npos && path[mark] == '.' ? lower(path.substr(mark)) : "";
}

std::shared_ptr<APIClient> nuevoCliente(std::string_view server) {
  return std::make_shared<APIClient>(server);
}

APIClient::APIClient(std::string_view server)
    : BaseURL(withoutTrailingSlashes(server)), http_(std::make_unique<platform::HttpClient>()) {}

// Defined here because the header only forward-declares HttpClient, and unique_ptr needs the
// complete type to delete it.
APIClient::~APIClient() = default;

// Returns a copy, so the lock is not held while a request is under way.
std::string APIClient::token() const {
  const std::lock_guard lock(tokenMutex_);
  return token_;
}

void APIClient::setToken(std::string token) {
  const std::lock_guard lock(tokenMutex_);
  token_ = std::move(token);
}

Result<> APIClient::authorize(HttpRequest& request) const {
  // One copy is both checked and sent, so a setToken on another thread can't slip in between.
  const std::string bearer = token();
  // A line break in it would start a header of the sender's choosing.
  if (std::ranges::any_of(utf8::decode(bearer), isControl)) return fail("la sesión contiene caracteres no válidos");
  if (!bearer.empty()) request.headers.push_back({"Authorization", "Bearer " + bearer});
  return {};
}

// The URL is parsed only to reject a bad one before anything is sent; the request keeps the text.
Result<HttpRequest> APIClient::newRequest(std::string_view method, std::string_view path,
                                          std::string_view accept) const {
  HttpRequest request{.method = std::string(method), .url = BaseURL + std::string(path), .timeout = Timeout};
  if (const auto url = parseUrl(request.url); !url) return fail(url.error());
  request.headers.push_back({"Accept", std::string(accept)});
  if (const auto authorized = authorize(request); !authorized) return fail(authorized.error());
  return request;
}

Result<HttpResponse, FalloPeticion> APIClient::exchange(std::string_view method, std::string_view path,
                                                        const Json* body) {
  Result<HttpRequest> request = newRequest(method, path, jsonType);
  // Failures up to the sending are `fallida`, since nothing has left yet.
  if (!request) return notDone(request.error());
  if (body) {
    Result<std::string> text = body->dump();
    if (!text) return notDone(text.error());
    request->body = std::move(*text);
    request->headers.push_back({"Content-Type", std::string(jsonType)});
  }

  auto response = transmit(*http_, *request);
  // A transport failure passes through unchanged and keeps its `entrega`.
  if (!response || succeeded(*response)) return response;
  // A 401 under "/api/auth/" reaches the caller as a plain error. The token lock is not held here,
  // so the callback may call setToken.
  if (response->status == 401 && !path.starts_with("/api/auth/") && OnUnauthorized) OnUnauthorized();
  return notDone(errorText(*response));
}

// Ignores the answer's body and passes on only the text of a failure, so the caller can't tell
// `incierta` from `fallida`.
Result<> APIClient::send(std::string_view method, std::string_view path, const Json& body) {
  if (const auto response = exchange(method, path, &body); !response) return fail(response.error().texto);
  return {};
}

Result<> APIClient::remove(std::string_view path) {
  if (const auto response = exchange("DELETE", path, nullptr); !response) return fail(response.error().texto);
  return {};
}

Result<Json> APIClient::doJSON(std::string_view method, std::string_view path, const Json* body) {
  const auto response = exchange(method, path, body);
  if (!response) return fail(response.error().texto);
  return parseAnswer(*response);
}

// A JSON null becomes an empty object, so callers can look up keys without a check; a list or a
// bare value is an error.
Result<Json> APIClient::doMap(std::string_view method, std::string_view path, const Json& body) {
  Result<Json> answer = doJSON(method, path, &body);
  if (!answer || answer->isObject()) return answer;
  if (answer->isNull()) return Json::object();
  return invalidAnswer("se esperaba un objeto");
}

Result<std::string> APIClient::doBytes(std::string_view path) {
  Result<HttpRequest> request = newRequest("GET", path, "*/*");
  if (!request) return fail(request.error());
  request->maxBodyBytes = downloadLimit;

  auto response = transmit(*http_, *request);
  if (!response) return fail(response.error().texto);
  if (!succeeded(*response)) return fail(errorText(*response));
  // Raw bytes don't show that they were cut short, as JSON does, so an incomplete download is
  // refused even though its status was good.
  if (response->ending == HttpResponse::Ending::broken) return noConnection(response->cause);
  if (response->ending == HttpResponse::Ending::tooLarge) return invalidAnswer(overDownloadLimit);
  return std::move(response->body);
}

}  // namespace api
