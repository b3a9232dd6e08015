// What travels between a client and the stand-in.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

struct FormPart {
  std::string name;
  std::string fileName;
  std::string contentType;
  std::string content;
};

struct Request {
  std::string method;
  std::string target;  // path and query, as they were sent
  std::string body;
  std::string token;  // without "Bearer "
  std::string contentType;
  std::map<std::string, std::string> headers;  // by lower-case name
  std::map<std::string, std::string> query;    // decoded
  std::vector<FormPart> parts;                 // of a multipart body

  std::string line() const { return method + ' ' + target; }
  std::string path() const { return target.substr(0, target.find('?')); }
  std::string header(std::string_view name) const;

  // The body; null when it is not JSON.
  nlohmann::json json() const;
};

struct Response {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  bool cut = false;  // the connection closes halfway through the body
};

}  // namespace standin
