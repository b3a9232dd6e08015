#include "api/scripted_server.h"

#include <httplib.h>

#include <mutex>
#include <thread>

namespace {

Received record(const httplib::Request& request) {
  Received received{request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body};
  for (const char* name : {"Host", "Content-Length", "REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT"}) {
    received.headers.erase(name);
  }
  for (const auto& [field, file] : request.files) {
    received.files.push_back({field, file.filename, file.content_type, file.content});
  }
  return received;
}

void give(const Answer& answer, httplib::Response& response) {
  response.status = answer.status;
  if (!answer.location.empty()) response.set_header("Location", answer.location);
  if (answer.missingBytes == 0) return response.set_content(answer.body, "application/octet-stream");
  response.set_content_provider(answer.body.size() + answer.missingBytes, "application/octet-stream",
                                [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                  sink.write(body.data(), body.size());
                                  return false;
                                });
}

}  // namespace

struct ScriptedServer::State {
  httplib::Server http;
  int port = 0;
  std::thread listener;

  std::mutex mutex;
  std::vector<Answer> answers{Answer{}};
  std::vector<Received> requests;

  Answer take(const httplib::Request& request) {
    const std::lock_guard lock(mutex);
    requests.push_back(record(request));
    return answers[std::min(requests.size(), answers.size()) - 1];
  }
};

ScriptedServer::ScriptedServer() : state_(std::make_unique<State>()) {
  const auto handle = [this](const auto& request, auto& response) { give(state_->take(request), response); };
  httplib::Server& http = state_->http;
  http.Get(".*", handle);
  http.Post(".*", handle);
  http.Put(".*", handle);
  http.Delete(".*", handle);
  http.set_tcp_nodelay(true);
  http.set_keep_alive_max_count(1);  // an idle connection would hold up the server's end
  state_->port = http.bind_to_any_port("127.0.0.1");
  state_->listener = std::thread([&http] { http.listen_after_bind(); });
  while (!http.is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
  state_->http.stop();
  state_->listener.join();
}

std::string ScriptedServer::address() const {
  return "http://127.0.0.1:" + std::to_string(state_->port);
}

void ScriptedServer::script(std::vector<Answer> answers) {
  const std::lock_guard lock(state_->mutex);
  state_->answers = std::move(answers);
  state_->requests.clear();
}

std::vector<Received> ScriptedServer::requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

ClientTest::ClientTest() {
  client.setToken("secreto");
  client.OnUnauthorized = [this] { ++expiries; };
}
