/*
 * Performs a single HTTP exchange with libcurl. exchange() borrows a handle from a pool, sets its
 * options, runs the transfer while the callbacks pass head and body to the HttpAnswer, and returns
 * the handle so that its open connections can serve a later request. Result codes become an
 * HttpFault that also says whether any of the request was written.
 */
#include "platform/http_transport.h"

#include <curl/curl.h>

#include <cstdlib>
#include <mutex>

namespace platform {
namespace {

struct Release {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Handle = std::unique_ptr<CURL, Release>;
using HeaderList = std::unique_ptr<curl_slist, Release>;

struct Reading {
  HttpAnswer& answer;
  std::string head;
};

std::size_t onHeaderLine(char* data, std::size_t, std::size_t size, void* context) {
  auto& reading = *static_cast<Reading*>(context);
  const std::string_view line(data, size);
  reading.head += line;
  // The blank line ends a head. Emptying `head` matters because an interim answer such as 100 is
  // followed by another head.
  if (line == "\r\n" || line == "\n") reading.answer.takeHead(std::exchange(reading.head, {}));
  return size;
}

std::size_t onBody(char* data, std::size_t, std::size_t size, void* context) {
  // Any count other than `size` makes libcurl stop the transfer with a write error. The answer has
  // noted its reason by then.
  return static_cast<Reading*>(context)->answer.takeBody({data, size}) ? size : 0;
}

HeaderList headerList(const HttpHop& hop) {
  curl_slist* list = nullptr;
  // A name without a value keeps libcurl from adding that header itself.
  for (const char* unwanted : {"Accept:", "Content-Type:", "Expect:"}) list = curl_slist_append(list, unwanted);
  for (const auto& [name, value] : hop.headers) {
    // "Name;" is libcurl's form for a header with an empty value, as "Name:" would suppress it.
    // The list copies each string, so the temporary may go.
    list = curl_slist_append(list, (value.empty() ? name + ";" : name + ": " + value).c_str());
  }
  return HeaderList(list);
}

void setConnection(CURL* curl, const HttpHop& hop) {
  curl_easy_setopt(curl, CURLOPT_URL, urlText(hop.url).c_str());
  // Keeps libcurl from resolving "/../" and "/./" in the path.
  curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
  // An empty string also overrides proxies set in the environment.
  curl_easy_setopt(curl, CURLOPT_PROXY, "");
  curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
  // This is the lowest version accepted, not the only one.
  curl_easy_setopt(curl, CURLOPT_SSLVERSION, long{CURL_SSLVERSION_TLSv1_2});
  if (const char* roots = std::getenv("SSL_CERT_FILE")) curl_easy_setopt(curl, CURLOPT_CAINFO, roots);

  // Keeps libcurl from using signals for timeouts, which does not suit a program with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // do not outstay the deadline for a name lookup
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max<long>(hop.deadline.millisecondsLeft(), 1));  // 0 is "never"
}

void setWrite(CURL* curl, const HttpHop& hop) {
  curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
  curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, hop.method.c_str());
  // A DELETE without body goes out as such; other writes without one announce a length of 0.
  if (hop.body.empty() && hop.method == "DELETE") return;
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(hop.body.size()));
  // libcurl does not copy this data, so the body must outlive the transfer. An empty view may hold
  // a null pointer, which would make libcurl ask its read callback for the body instead.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, hop.body.empty() ? "" : hop.body.data());
}

HttpFault::Kind kindOf(CURLcode code) {
  using enum HttpFault::Kind;
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return timeout;
    case CURLE_COULDNT_RESOLVE_HOST: return unknownHost;
    case CURLE_COULDNT_CONNECT: return noConnection;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE: return tls;
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR: return interrupted;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_WEIRD_SERVER_REPLY: return notHttp;
    default: return other;
  }
}

// Whether any of the request was written: until then nothing can have reached the server.
bool requestWentOut(CURL* curl) {
  long bytes = 0;
  // If libcurl cannot tell, the request counts as sent, the cautious answer for a write.
  return curl_easy_getinfo(curl, CURLINFO_REQUEST_SIZE, &bytes) != CURLE_OK || bytes > 0;
}

}  // namespace

// A handle keeps its own connections alive, and serves one thread at a time.
struct HttpTransport::Connections {
  // Guards `idle` alone. Transfers run outside the lock, so threads do not wait for each other's
  // requests.
  std::mutex mutex;
  std::vector<Handle> idle;

  Handle borrow() {
    // Left to the first request, as it is slow. Never undone: a background task may be in one when the program ends.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::scoped_lock lock(mutex);
    if (idle.empty()) return Handle(curl_easy_init());
    // Takes the handle returned last, whose connections are the most likely to be still open.
    Handle handle = std::move(idle.back());
    idle.pop_back();
    return handle;
  }

  void giveBack(Handle handle) {
    // Clears the options, with their pointers into the finished call, but keeps the live
    // connections.
    curl_easy_reset(handle.get());
    const std::scoped_lock lock(mutex);
    idle.push_back(std::move(handle));
  }
};

HttpTransport::HttpTransport() : connections_(std::make_unique<Connections>()) {}

HttpTransport::~HttpTransport() = default;

std::optional<HttpFault> HttpTransport::exchange(const HttpHop& hop, HttpAnswer& answer) {
  Handle handle = connections_->borrow();
  CURL* curl = handle.get();
  if (!curl) return HttpFault{.code = CURLE_FAILED_INIT};

  const HeaderList headers = headerList(hop);
  Reading reading{answer};
  setConnection(curl, hop);
  if (!hop.onlyReads()) setWrite(curl, hop);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeaderLine);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &reading);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reading);

  const CURLcode code = curl_easy_perform(curl);
  // Must be asked before giveBack(), which resets the handle and lets another thread take it.
  const Delivery delivery = requestWentOut(curl) ? Delivery::uncertain : Delivery::none;
  connections_->giveBack(std::move(handle));
  if (code == CURLE_OK) return std::nullopt;
  return HttpFault{kindOf(code), code, delivery};
}

}  // namespace platform
