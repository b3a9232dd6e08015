// A stand-in for the shop service: real HTTP on loopback, real state in memory, and controls for tests.
// README.md, beside this file, lists the tables and the ids of the sample data.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "standin/receipt_printer.h"
#include "standin/request.h"

namespace standin {

// Shop "t0", the owner tenant, has the rich sample data. All its administrators may manage the other shops.
inline constexpr std::string_view ownerEmail = "marta@elfaro.example";
inline constexpr std::string_view employeeEmail = "diego@elfaro.example";          // is barber "b2"
inline constexpr std::string_view unlinkedEmployeeEmail = "nuria@elfaro.example";  // is no barber
// Shop "t1" has less, and different, data. These are its two ordinary administrators.
inline constexpr std::string_view adminEmail = "andres@laalameda.example";
inline constexpr std::string_view otherShopEmail = "carmen@laalameda.example";
// Shop "t2" has no records at all.
inline constexpr std::string_view emptyShopEmail = "ismael@lostilos.example";

// As `times`: every matching request, until `clearFaults`.
inline constexpr int always = -1;

struct Options {
  std::string password;  // of every sample account
  int port = 0;          // 0 takes a free one
  bool tls = false;      // with a self-signed certificate made at start
};

// The sample data is dated from `platform::now()` at construction. Throws when the port cannot be had.
class Service {
public:
  explicit Service(Options options);
  ~Service();

  std::string url() const;
  std::string certificatePem() const;

  std::vector<Request> requests() const;
  void clearRequests();
  void revokeTokens();

  // `match` is "METHOD /path". A trailing "*" matches any rest; the query counts only when `match` has one.
  // Answers in place of the real handler.
  void answer(std::string_view match, int status, std::string body, int times = 1);
  // Runs the real handler, and then gives this answer.
  void applyThenFail(std::string_view match, int status, std::string body, int times = 1);
  void cutBody(std::string_view match, int times = 1);
  // Edits the real answer before it is sent. `edit` runs on a thread of the service.
  void rewrite(std::string_view match, std::function<void(nlohmann::json&)> edit, int times = 1);
  void clearFaults();

  // A held request is logged, but not handled until `release`.
  void hold(std::string_view match, int times = 1);
  // Handles the request at once, and holds back its answer until `release`.
  void holdAnswer(std::string_view match, int times = 1);
  // False when nothing was held within ten seconds.
  bool waitUntilHeld();
  void release();

  // A shop's tables, to read and arrange between requests.
  nlohmann::json& data(std::string_view tenant = "t0");

  // Makes /app-update offer this package, which is then served at /downloads/update.zip.
  void offerUpdate(std::string version, std::string package, std::string notes = "");

  // What uploads of supplier invoices are read as: an object with "raw_text" and "parsed".
  void scriptUpload(nlohmann::json reading, std::string_view tenant = "t0");

private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace standin
