/*
 * Serves HTTP from a store in memory and lets a test bend what clients see. Listener threads run
 * `serveHttp`, which calls `State::respond`; tests call the Service methods, and one mutex orders
 * both sides. Faults are queued by the test and spent in `respond`, in the order hold, answer,
 * cut, rewrite. Handlers run under the mutex, so requests change the store one at a time, but a
 * held request gives the mutex up while it waits, and others go on.
 */
#include <algorithm>
#include <condition_variable>

#include "standin/http.h"
#include "standin/listener.h"
#include "standin/router.h"
#include "standin/standin.h"
#include "standin/tls.h"

namespace standin {
namespace {

// A request meets at most one fault of each kind: the oldest that matches it.
enum class Kind { hold, answer, rewrite, cut };

struct Fault {
  Kind kind;
  std::string match;
  int times;
  Response response;
  bool applyFirst = false;
  std::function<void(Json&)> edit;
};

// Without a "?" the query is ignored, so "GET /clients" also fits "GET /clients?q=ana"; a lone "*"
// fits every request.
bool matches(std::string_view match, const Request& request) {
  const std::string line = match.contains('?') ? request.line() : request.method + ' ' + request.path();
  return match.ends_with('*') ? line.starts_with(match.substr(0, match.size() - 1)) : line == match;
}

}  // namespace

Json Request::json() const {
  Json value = Json::parse(body, nullptr, false);
  if (value.is_discarded()) return nullptr;
  return value;
}

struct Service::State {
  explicit State(const Options& options)
      : store(sampleStore(options.password)),
        tls(options.tls ? makeTlsIdentity() : TlsIdentity{}),
        listener(options.port, [this](int socket, int) {
          serveHttp(socket, tls.context.get(), std::bind_front(&State::respond, this));
        }) {}

  void add(Fault fault) {
    const std::lock_guard lock(mutex);
    faults.push_back(std::move(fault));
  }

  // Needs the mutex held. Returns a copy, because `release` may erase the fault while the request
  // that took it is still waiting.
  std::optional<Fault> take(Kind kind, const Request& request) {
    for (Fault& fault : faults) {
      if (fault.kind != kind || fault.times == 0 || !matches(fault.match, request)) continue;
      // A fault on its last use drops to 0 and stays listed, but is passed over from then on;
      // `always` is -1 and does not count down.
      if (fault.times != always) --fault.times;
      return fault;
    }
    return std::nullopt;
  }

  void waitForRelease(std::unique_lock<std::mutex>& lock) {
    holding = true;
    changed.notify_all();
    // Waits for the count to move, not for `holding` to clear, since another request may be held
    // before this one wakes.
    changed.wait(lock, [&, seen = releases] { return releases != seen; });
  }

  Response respond(const Request& request) {
    std::unique_lock lock(mutex);
    // Logged before any hold, so a test can see the request while it waits.
    log.push_back(request);
    const auto held = take(Kind::hold, request);
    if (held && !held->applyFirst) waitForRelease(lock);

    // Looked up after the hold, so an answer scripted while the request waits still applies.
    const auto scripted = take(Kind::answer, request);
    Response response;
    if (!scripted || scripted->applyFirst) response = route(store, request);
    if (scripted) response = scripted->response;
    if (held && held->applyFirst) waitForRelease(lock);
    response.cut = take(Kind::cut, request).has_value();
    const auto rewriting = take(Kind::rewrite, request);
    // `edit` is the test's code and may call Service methods, which lock this mutex themselves.
    lock.unlock();

    if (rewriting) {
      Json answer = Json::parse(response.body);
      rewriting->edit(answer);
      response.body = answer.dump();
    }
    return response;
  }

  std::mutex mutex;
  std::condition_variable changed;
  Store store;
  std::vector<Request> log;
  std::vector<Fault> faults;
  bool holding = false;
  int releases = 0;
  TlsIdentity tls;
  Listener listener;  // last, so that its threads end before anything they use
};

Service::Service(Options options) : state_(std::make_unique<State>(options)) {}

// Frees held requests first; otherwise the listener's threads could not end when State is
// destroyed.
Service::~Service() {
  release();
}

std::string Service::url() const {
  return fmt::format("{}:{}", state_->tls.context ? "https://localhost" : "http://127.0.0.1", state_->listener.port());
}

std::string Service::certificatePem() const {
  return state_->tls.certificatePem;
}

std::vector<Request> Service::requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->log;
}

void Service::clearRequests() {
  const std::lock_guard lock(state_->mutex);
  state_->log.clear();
}

// Later requests with an old token get 401 from `authorize`; routes open to anyone still work.
void Service::revokeTokens() {
  const std::lock_guard lock(state_->mutex);
  state_->store.sessions.clear();
}

void Service::answer(std::string_view match, int status, std::string body, int times) {
  state_->add({Kind::answer, std::string(match), times, {status, std::move(body)}});
}

// The store keeps the handler's changes although the client is told something else.
void Service::applyThenFail(std::string_view match, int status, std::string body, int times) {
  state_->add({.kind = Kind::answer,
               .match = std::string(match),
               .times = times,
               .response = {status, std::move(body)},
               .applyFirst = true});
}

void Service::cutBody(std::string_view match, int times) {
  state_->add({Kind::cut, std::string(match), times});
}

void Service::rewrite(std::string_view match, std::function<void(Json&)> edit, int times) {
  state_->add({.kind = Kind::rewrite, .match = std::string(match), .times = times, .edit = std::move(edit)});
}

void Service::clearFaults() {
  const std::lock_guard lock(state_->mutex);
  state_->faults.clear();
}

void Service::hold(std::string_view match, int times) {
  state_->add({Kind::hold, std::string(match), times});
}

void Service::holdAnswer(std::string_view match, int times) {
  state_->add({.kind = Kind::hold, .match = std::string(match), .times = times, .applyFirst = true});
}

bool Service::waitUntilHeld() {
  std::unique_lock lock(state_->mutex);
  return state_->changed.wait_for(lock, std::chrono::seconds(10), [&] { return state_->holding; });
}

void Service::release() {
  const std::lock_guard lock(state_->mutex);
  // A request that is still on its way must not be held with nobody left to release it.
  std::erase_if(state_->faults, [](const Fault& fault) { return fault.kind == Kind::hold; });
  state_->holding = false;
  // Wakes every held request at once, as each remembers an older count.
  ++state_->releases;
  state_->changed.notify_all();
}

// The lock covers only the lookup, so use the reference while no request is being handled. An
// unknown tenant throws.
Json& Service::data(std::string_view tenant) {
  const std::lock_guard lock(state_->mutex);
  return state_->store.shops.at(std::string(tenant));
}

void Service::offerUpdate(std::string version, std::string package, std::string notes) {
  const std::lock_guard lock(state_->mutex);
  state_->store.update = {std::move(version), std::move(package), std::move(notes)};
}

void Service::scriptUpload(Json reading, std::string_view tenant) {
  const std::lock_guard lock(state_->mutex);
  state_->store.shops.at(std::string(tenant))["upload_reading"] = std::move(reading);
}

}  // namespace standin
