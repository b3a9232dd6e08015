// WinHTTP limits each phase of a request, never the whole. So it runs asynchronously, and the calling thread waits for
// each step only until the deadline; closing the request then cancels what is under way.
#include "platform/http_transport.h"

#include <windows.h>
#include <winhttp.h>

#include <array>
#include <condition_variable>
#include <expected>
#include <mutex>

#include "platform/windows/owned.h"
#include "platform/windows/wide.h"

namespace platform {
namespace {

using Internet = Owned<HINTERNET, WinHttpCloseHandle>;

// How many bytes a step moved, or its error code.
using Outcome = std::expected<DWORD, DWORD>;

// WINHTTP_OPTION_DISABLE_GLOBAL_POOLING, which MinGW's header lacks.
constexpr DWORD optionDisableGlobalPooling = 195;

template <class Value>
bool setOption(const Internet& handle, DWORD option, Value value) {
  return WinHttpSetOption(handle.get(), option, &value, sizeof value);
}

// Null when it cannot be had with these settings.
Internet openSession() {
  Internet session(WinHttpOpen(nullptr, WINHTTP_ACCESS_TYPE_NO_PROXY, nullptr, nullptr, WINHTTP_FLAG_ASYNC));
  if (!session) return {};

  // Sessions share their connections unless told otherwise. Older systems lack the first option, but any limit on
  // the number of connections has the same effect there.
  setOption<BOOL>(session, optionDisableGlobalPooling, TRUE);
  setOption<DWORD>(session, WINHTTP_OPTION_MAX_CONNS_PER_SERVER, 16);

  // A system without TLS 1.3 refuses to be asked for it.
  constexpr DWORD tls12 = WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2;
  constexpr DWORD tls13 = WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_3;
  if (setOption(session, WINHTTP_OPTION_SECURE_PROTOCOLS, tls12 | tls13)) return session;
  if (setOption(session, WINHTTP_OPTION_SECURE_PROTOCOLS, tls12)) return session;
  return {};
}

// All that WinHTTP's own threads touch. They may still do so after the caller has given up, so the request's handle
// keeps this alive until its last notification.
struct Shared {
  std::string sent;
  std::array<char, 64 << 10> received;

  std::mutex mutex;
  std::condition_variable changed;
  std::optional<Outcome> outcome;

  void report(Outcome step) {
    const std::scoped_lock lock(mutex);
    outcome = step;
    changed.notify_one();
  }
};

void CALLBACK onStatus(HINTERNET, DWORD_PTR context, DWORD status, void* detail, DWORD length) {
  auto* const owner = reinterpret_cast<std::shared_ptr<Shared>*>(context);
  if (!owner) return;
  // A copy, since the thread that this wakes may close the request at once.
  const std::shared_ptr<Shared> shared = *owner;
  switch (status) {
    case WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE:
    case WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE: shared->report(0); break;
    case WINHTTP_CALLBACK_STATUS_WRITE_COMPLETE:
    case WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE: shared->report(*static_cast<DWORD*>(detail)); break;
    case WINHTTP_CALLBACK_STATUS_READ_COMPLETE: shared->report(length); break;
    case WINHTTP_CALLBACK_STATUS_REQUEST_ERROR:
      shared->report(std::unexpected(static_cast<WINHTTP_ASYNC_RESULT*>(detail)->dwError));
      break;
    case WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING: delete owner; break;
  }
}

// Each step gives ERROR_SUCCESS or the error that ends the exchange.
class Exchange {
public:
  explicit Exchange(const HttpHop& hop) : hop_(hop) {}

  DWORD run(const Internet& session, HttpAnswer& answer) {
    if (!open(session) || !listen()) return GetLastError();
    if (const DWORD error = send()) return error;
    if (const DWORD error = readHead(answer)) return error;
    return readBody(answer);
  }

  // Until the request's head has been sent, nothing can have reached the server.
  Delivery delivery() const { return headSent_ ? Delivery::uncertain : Delivery::none; }

private:
  bool open(const Internet& session) {
    const Url& url = hop_.url;
    server_.reset(WinHttpConnect(session.get(), widen(url.host).c_str(), static_cast<INTERNET_PORT>(url.port), 0));
    if (!server_) return false;

    DWORD flags = WINHTTP_FLAG_ESCAPE_DISABLE | WINHTTP_FLAG_ESCAPE_DISABLE_QUERY;
    if (url.scheme == "https") flags |= WINHTTP_FLAG_SECURE;
    request_.reset(WinHttpOpenRequest(server_.get(), widen(hop_.method).c_str(), widen(url.target).c_str(), nullptr,
                                      nullptr, nullptr, flags));
    if (!request_) return false;
    // Or WinHTTP would give up on a server that merely offers to take a client certificate.
    if (url.scheme == "https") WinHttpSetOption(request_.get(), WINHTTP_OPTION_CLIENT_CERT_CONTEXT, nullptr, 0);

    // The phases' own limits must never end a request before its deadline does.
    const int limit = std::min(hop_.deadline.millisecondsLeft(), INT_MAX - 1000) + 1000;
    WinHttpSetTimeouts(request_.get(), limit, limit, limit, limit);
    setOption<DWORD>(request_, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, limit);

    DWORD unwanted = WINHTTP_DISABLE_COOKIES | WINHTTP_DISABLE_REDIRECTS | WINHTTP_DISABLE_AUTHENTICATION;
    if (!hop_.onlyReads()) unwanted |= WINHTTP_DISABLE_KEEP_ALIVE;
    return setOption(request_, WINHTTP_OPTION_DISABLE_FEATURE, unwanted);
  }

  bool listen() {
    constexpr DWORD events = WINHTTP_CALLBACK_FLAG_ALL_COMPLETIONS | WINHTTP_CALLBACK_FLAG_HANDLES;
    if (WinHttpSetStatusCallback(request_.get(), onStatus, events, 0) == WINHTTP_INVALID_STATUS_CALLBACK) return false;
    auto owner = std::make_unique<std::shared_ptr<Shared>>(shared_);
    if (!setOption(request_, WINHTTP_OPTION_CONTEXT_VALUE, owner.get())) return false;
    context_ = reinterpret_cast<DWORD_PTR>(owner.release());
    return true;
  }

  // `started` is what the call that began the step returned.
  Outcome await(BOOL started) {
    if (!started) return std::unexpected(GetLastError());
    std::unique_lock lock(shared_->mutex);
    while (!hop_.deadline.passed()) {
      if (shared_->outcome) return *std::exchange(shared_->outcome, std::nullopt);
      shared_->changed.wait_for(lock, std::chrono::milliseconds(hop_.deadline.millisecondsLeft()));
    }
    return std::unexpected<DWORD>(ERROR_WINHTTP_TIMEOUT);
  }

  DWORD send() {
    for (const auto& [name, value] : hop_.headers) {
      const std::wstring line = widen(name + ": " + value);
      if (!WinHttpAddRequestHeaders(request_.get(), line.c_str(), line.size(), WINHTTP_ADDREQ_FLAG_ADD)) {
        return GetLastError();
      }
    }

    // The body is written in a step of its own, which leaves WinHTTP nothing that it could send again.
    shared_->sent = hop_.body;
    std::string_view rest = shared_->sent;
    Outcome step = await(WinHttpSendRequest(request_.get(), nullptr, 0, nullptr, 0, rest.size(), context_));
    headSent_ = step.has_value();
    while (step && !rest.empty()) {
      step = await(WinHttpWriteData(request_.get(), rest.data(), rest.size(), nullptr));
      if (step) rest.remove_prefix(*step);
    }
    return step ? ERROR_SUCCESS : step.error();
  }

  DWORD readHead(HttpAnswer& answer) {
    if (const Outcome arrived = await(WinHttpReceiveResponse(request_.get(), nullptr)); !arrived)
      return arrived.error();

    DWORD bytes = 0;
    WinHttpQueryHeaders(request_.get(), WINHTTP_QUERY_RAW_HEADERS_CRLF, nullptr, nullptr, &bytes, nullptr);
    std::wstring head(bytes / sizeof(wchar_t), L'\0');
    if (!WinHttpQueryHeaders(request_.get(), WINHTTP_QUERY_RAW_HEADERS_CRLF, nullptr, head.data(), &bytes, nullptr)) {
      return GetLastError();
    }
    head.resize(bytes / sizeof(wchar_t));
    answer.takeHead(narrow(head));
    return ERROR_SUCCESS;
  }

  DWORD readBody(HttpAnswer& answer) {
    auto& buffer = shared_->received;
    for (;;) {
      // Asking first keeps a read from holding back what has arrived until the buffer is full.
      const Outcome available = await(WinHttpQueryDataAvailable(request_.get(), nullptr));
      if (!available) return available.error();
      if (*available == 0) return ERROR_SUCCESS;

      const DWORD wanted = std::min<DWORD>(*available, buffer.size());
      const Outcome count = await(WinHttpReadData(request_.get(), buffer.data(), wanted, nullptr));
      if (!count) return count.error();
      if (*count == 0 || !answer.takeBody({buffer.data(), *count})) return ERROR_SUCCESS;
    }
  }

  const HttpHop& hop_;
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  DWORD_PTR context_ = 0;
  Internet server_;
  Internet request_;
  bool headSent_ = false;
};

HttpFault::Kind kindOf(DWORD error) {
  using enum HttpFault::Kind;
  switch (error) {
    case ERROR_WINHTTP_TIMEOUT: return timeout;
    case ERROR_WINHTTP_NAME_NOT_RESOLVED: return unknownHost;
    case ERROR_WINHTTP_CANNOT_CONNECT: return noConnection;
    case ERROR_WINHTTP_SECURE_FAILURE:
    case ERROR_WINHTTP_SECURE_INVALID_CA:
    case ERROR_WINHTTP_SECURE_INVALID_CERT:
    case ERROR_WINHTTP_SECURE_CERT_CN_INVALID:
    case ERROR_WINHTTP_SECURE_CERT_DATE_INVALID:
    case ERROR_WINHTTP_SECURE_CERT_REVOKED:
    case ERROR_WINHTTP_SECURE_CERT_WRONG_USAGE:
    case ERROR_WINHTTP_SECURE_CHANNEL_ERROR: return tls;
    case ERROR_WINHTTP_CONNECTION_ERROR:
    case ERROR_WINHTTP_RESEND_REQUEST: return interrupted;
    case ERROR_WINHTTP_INVALID_SERVER_RESPONSE: return notHttp;
    default: return other;
  }
}

}  // namespace

struct HttpTransport::Connections {
  Internet session = openSession();
};

HttpTransport::HttpTransport() : connections_(std::make_unique<Connections>()) {}

HttpTransport::~HttpTransport() = default;

std::optional<HttpFault> HttpTransport::exchange(const HttpHop& hop, HttpAnswer& answer) {
  // Connections belong to a session, so only a new session is sure to open a new one.
  const Internet ownSession = hop.onlyReads() ? Internet() : openSession();
  const Internet& session = hop.onlyReads() ? connections_->session : ownSession;
  if (!session) return HttpFault{HttpFault::Kind::tls};

  Exchange exchange(hop);
  const DWORD error = exchange.run(session, answer);
  if (error == ERROR_SUCCESS) return std::nullopt;
  return HttpFault{kindOf(error), static_cast<long>(error), exchange.delivery()};
}

}  // namespace platform
