// What the files that implement the endpoints share. Nothing outside api/ needs it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "api/client.h"
#include "api/codec.h"
#include "api/json.h"
#include "base/url.h"
#include "platform/http.h"

inline namespace api {

inline constexpr std::uint64_t downloadLimit = 8 << 20;
inline constexpr std::string_view overDownloadLimit = "supera los 8 MiB";

std::unexpected<std::string> invalidAnswer(std::string_view cause);

// Sends the request. Any answer is a success here, whatever its status.
Result<platform::HttpResponse, FalloPeticion> transmit(const platform::HttpClient& http,
                                                       const platform::HttpRequest& request);
bool succeeded(const platform::HttpResponse& response);
std::string statusLine(const platform::HttpResponse& response);
Result<Json> parseAnswer(const platform::HttpResponse& response);

// `value` in decimal, or `fallback` when it is 0 or less.
std::string positiveOr(std::int64_t value, int fallback);

// "?page=2&limit=15"
std::string pageQuery(std::int64_t page, std::int64_t limit, int defaultLimit);

// Of the last name in a path, in lower case and with its dot; empty when it has none.
std::string lowerExtension(std::string_view path);

template <class Answer>
Result<Answer> decodeAnswer(const Result<Json>& json) {
  if (!json) return fail(json.error());
  Result<Answer> answer = decode<Answer>(*json);
  if (!answer) return invalidAnswer(answer.error());
  return answer;
}

// An object of which only one member matters.
template <class Element>
struct WrappedList {
  std::string_view key;
  std::vector<Element> list;
};

template <class Element>
void fields(auto& f, WrappedList<Element>& wrapped) {
  f(wrapped.key, wrapped.list);
}

template <class Element>
Result<std::vector<Element>> decodeListIn(const Json& object, std::string_view key) {
  auto wrapped = decode(object, WrappedList<Element>{key});
  if (!wrapped) return fail(wrapped.error());
  return std::move(wrapped->list);
}

template <class Element>
Result<std::vector<Element>> decodeAnswerListIn(const Result<Json>& json, std::string_view key) {
  if (!json) return fail(json.error());
  auto list = decodeListIn<Element>(*json, key);
  if (!list) return invalidAnswer(list.error());
  return list;
}

template <class Answer>
Result<Answer> APIClient::get(std::string_view path) {
  return decodeAnswer<Answer>(doJSON("GET", path, nullptr));
}

template <class Answer>
Result<Answer> APIClient::ask(std::string_view method, std::string_view path, const Json& body) {
  return decodeAnswer<Answer>(doJSON(method, path, &body));
}

template <class Answer>
Result<Answer, FalloPeticion> APIClient::crear(std::string_view path, const Json& body, Answer answer) {
  const auto response = exchange("POST", path, &body);
  if (!response) return std::unexpected(response.error());

  // The service has said that it made the record, which stands whether or not its answer can be read.
  const auto unread = [](std::string text) {
    return std::unexpected(FalloPeticion{std::move(text), Entrega::incierta});
  };
  const Result<Json> json = parseAnswer(*response);
  if (!json) return unread(json.error());
  Result<Answer> made = decode(*json, std::move(answer));
  if (!made) return unread(invalidAnswer(made.error()).error());
  return std::move(*made);
}

// A list comes bare, or as the "data" of an object.
template <class Element>
Result<std::vector<Element>> APIClient::getLista(std::string_view path) {
  const Result<Json> json = doJSON("GET", path, nullptr);
  if (!json) return fail(json.error());
  return json->isArray() ? decode<std::vector<Element>>(*json) : decodeListIn<Element>(*json, "data");
}

}  // namespace api
