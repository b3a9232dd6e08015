// A loopback server that answers whatever a test tells it to, and remembers what it was asked.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "api/client.h"

struct Answer {
  int status = 200;
  std::string body = "{}";
  std::string location;
  std::size_t missingBytes = 0;  // announced, but never sent
};

struct Received {
  struct File {
    std::string field, name, type, content;
  };

  std::string method;
  std::string target;
  std::map<std::string, std::string> headers;  // without those that HTTP itself needs
  std::string body;
  std::vector<File> files;
};

class ScriptedServer {
public:
  ScriptedServer();
  ~ScriptedServer();

  std::string address() const;

  // Forgets the requests so far. The answers are given in order, and the last one from then on.
  void script(std::vector<Answer> answers);
  std::vector<Received> requests() const;

private:
  struct State;
  std::unique_ptr<State> state_;
};

// A signed-in client of a scripted server.
class ClientTest : public testing::Test {
protected:
  ClientTest();

  void answer(std::string body) { answer(200, std::move(body)); }
  void answer(int status, std::string body) { server.script({{status, std::move(body)}}); }

  ScriptedServer server;
  APIClient client{server.address() + "//"};
  int expiries = 0;
};

inline constexpr const char* noError = "(no error)";

std::string errorOf(const auto& result) {
  return result ? noError : result.error();
}

template <class Value>
std::string errorOf(const Result<Value, FalloPeticion>& result) {
  return result ? noError : result.error().texto;
}
