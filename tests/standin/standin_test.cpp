#include "standin/standin.h"

#include <gtest/gtest.h>

#include <future>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/clock.h"
#include "platform/http.h"

namespace {

using Json = nlohmann::json;
using platform::HttpResponse;

class StandIn : public testing::Test {
protected:
  // The service is built in the body, after the clock is fixed. It sits in an optional so that a
  // test can destroy it early with reset(). The first sign-in goes out with the token "none",
  // because send() adds the header to each request.
  StandIn() {
    platform::fixClock(DateTime{{2025, 3, 12}, 9, 30});
    service.emplace(standin::Options{.password = "secreto"});
    signIn(standin::ownerEmail);
  }

  ~StandIn() override { platform::fixClock(std::nullopt); }

  // A null `body` sends neither content nor a content type. value() throws when no response came
  // at all, whereas an error status is returned like any other answer.
  HttpResponse send(std::string method, std::string path, const Json& body = nullptr) {
    platform::HttpRequest request{method, service->url() + path, {{"Authorization", "Bearer " + token}}};
    if (!body.is_null()) {
      request.headers.push_back({"Content-Type", "application/json"});
      request.body = body.dump();
    }
    return client.send(request).value();
  }

  Json get(std::string path) { return Json::parse(send("GET", path).body); }

  // Replaces the token for the requests that follow. A refused sign-in makes at() or the parser
  // throw here, unless the answer still holds a token.
  void signIn(std::string_view email) {
    token = Json::parse(send("POST", "/api/auth/login", {{"email", email}, {"password", "secreto"}}).body).at("token");
  }

  // Sells two units of p1, so each sale that is carried out lowers the stock by 2. It returns the
  // whole response because some callers expect a failure.
  HttpResponse sellWax() {
    return send("POST", "/api/sales", Json::parse(R"({"payment_method": "efectivo", "total": 25,
      "items": [{"product_id": "p1", "description": "Cera mate", "quantity": 2, "total": 25}]})"));
  }

  // Reads the service's own data instead of asking over HTTP, so no scripted answer can colour the
  // result. It counts on the wax being the first product.
  Json waxInStock() { return service->data()["products"][0]["stock"]; }

  platform::HttpClient client;
  std::optional<standin::Service> service;
  std::string token = "none";
};

TEST_F(StandIn, EveryListAnswersInEverySampleShop) {
  for (const auto email : {standin::ownerEmail, standin::adminEmail, standin::emptyShopEmail}) {
    signIn(email);
    for (const std::string path : {"services",
                                   "service-addons",
                                   "barbers?is_active=false",
                                   "customers",
                                   "products",
                                   "cash/denominations",
                                   "appointments",
                                   "appointments/availability?date=2025-03-12&barber_id=b1",
                                   "appointments/dashboard/stats",
                                   "barber-panel/me",
                                   "time/records",
                                   "time/export",
                                   "sales",
                                   "sales/refunds/list",
                                   "sales/debts/list",
                                   "sales/debts/paid",
                                   "invoices",
                                   "stock/dashboard-full",
                                   "purchase-invoices",
                                   "loyalty",
                                   "loyalty/stats",
                                   "loyalty/customers",
                                   "loyalty/transactions",
                                   "admin/license",
                                   "users",
                                   "activity",
                                   "print/config",
                                   "print/status",
                                   "notifications/promo",
                                   "web-design",
                                   "bot-agent/config",
                                   "bot-agent/whatsapp/status",
                                   "bot-agent/prices",
                                   "bot-agent/ai/usage",
                                   "bot-agent/messages",
                                   "bot-agent/messages/stats"}) {
      const HttpResponse response = send("GET", "/api/" + path);
      // The account and path go into the message, since the loops would otherwise hide which
      // request failed.
      EXPECT_EQ(response.status, 200) << email << ' ' << path << ": " << response.body;
    }
  }
}

// Separates three refusals: 403 for what the account may not see, 404 for a record that does not
// exist and 401 for a token no longer accepted. The employee may read the production of b2 but not
// that of b1.
TEST_F(StandIn, OnlyABadTokenIsUnauthorized) {
  signIn(standin::adminEmail);
  EXPECT_EQ(send("GET", "/api/super-admin/tenants").status, 403);
  EXPECT_EQ(send("GET", "/api/customers/c1").status, 404);
  signIn(standin::employeeEmail);
  EXPECT_EQ(send("GET", "/api/barber-panel/production?barber_id=b1").status, 403);
  EXPECT_EQ(send("GET", "/api/barber-panel/production?barber_id=b2").status, 200);
  // The client keeps sending its old token, which was good until this call.
  service->revokeTokens();
  EXPECT_EQ(send("GET", "/api/services").status, 401);
}

TEST_F(StandIn, AScriptedAnswerChangesNothingUnlessAppliedFirst) {
  service->answer("POST /api/sales", 503, "caído");
  // This pattern also matches the first sale, but the exact script above was queued earlier and is
  // used up first.
  service->applyThenFail("POST /api/sa*", 502, "perdido");

  EXPECT_EQ(sellWax().body, "caído");
  // The stock stays at 24 after the scripted 503, then falls to 22 with the 502, because that sale
  // was applied before its answer was replaced.
  EXPECT_EQ(waxInStock(), 24);
  EXPECT_EQ(sellWax().status, 502);
  EXPECT_EQ(waxInStock(), 22);
  // Both scripts are spent, so the third sale gets the service's own answer, in which "efectivo"
  // has become "cash".
  const Json sale = Json::parse(sellWax().body);
  EXPECT_EQ(sale["payment_method"], "cash");
  EXPECT_EQ(get("/api/sales?limit=1")["data"][0]["id"], sale["id"]);
}

TEST_F(StandIn, CutsAndRewritesOneAnswer) {
  service->cutBody("GET /api/invoices/f1/pdf");
  EXPECT_EQ(send("GET", "/api/invoices/f1/pdf").ending, HttpResponse::Ending::broken);
  // The cut applied to one answer only, so the same request now arrives complete.
  EXPECT_EQ(send("GET", "/api/invoices/f1/pdf").ending, HttpResponse::Ending::complete);

  service->rewrite("GET /api/customers/c1", [](Json& customer) { customer["name"] = "Otro"; });
  EXPECT_EQ(get("/api/customers/c1")["name"], "Otro");
  // The rewrite changed the answer, not the stored customer, whose name is back on the next
  // request.
  EXPECT_EQ(get("/api/customers/c1")["name"], "Carlos Medina");
}

TEST_F(StandIn, AHeldRequestLetsOthersPass) {
  service->hold("POST /api/sales");
  auto sale = std::async(std::launch::async, [&] { return sellWax(); });
  // The sale runs on another thread, so the test must wait for its arrival before it can say
  // anything about the stock.
  ASSERT_TRUE(service->waitUntilHeld());
  // Still 24: hold() stops the request before its work is done, while this other request is
  // answered.
  EXPECT_EQ(get("/api/products")["data"][0]["stock"], 24);
  service->release();
  EXPECT_EQ(sale.get().status, 200);
}

TEST_F(StandIn, AHeldAnswerComesAfterTheWork) {
  service->holdAnswer("POST /api/sales");
  auto sale = std::async(std::launch::async, [&] { return sellWax(); });
  ASSERT_TRUE(service->waitUntilHeld());
  // Already 22: holdAnswer() lets the work happen and keeps back only the answer.
  EXPECT_EQ(get("/api/products")["data"][0]["stock"], 22);
  service->release();
  EXPECT_EQ(sale.get().status, 200);
}

TEST_F(StandIn, StopsWithARequestHeld) {
  service->hold("GET /app-update");
  // The address is copied into the lambda, so that the thread never touches `service`, which is
  // destroyed below. The outcome is dropped because only the return of send() matters.
  auto check =
      std::async(std::launch::async, [&, url = service->url()] { (void)client.send({.url = url + "/app-update"}); });
  ASSERT_TRUE(service->waitUntilHeld());
  service.reset();
  // Destroying the service must free the waiting client. The limit of ten seconds turns a hang
  // into a failed expectation first.
  EXPECT_EQ(check.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

TEST_F(StandIn, LogsAnUploadWholeAndInParts) {
  const std::string content(2'000'000, 'x');
  // Written out by hand because send() only makes JSON bodies. The boundary `b` opens the part as
  // `--b` and closes the form as `--b--`.
  const std::string body =
      "--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"f.pdf\"\r\n"
      "Content-Type: application/pdf\r\n\r\n" +
      content + "\r\n--b--\r\n";
  service->scriptUpload({{"raw_text", "hola"}});

  const auto response =
      client.send({"POST",
                   service->url() + "/api/purchase-invoices/upload",
                   {{"Authorization", "Bearer " + token}, {"Content-Type", "multipart/form-data; boundary=b"}},
                   body});

  EXPECT_EQ(response.value().body, R"({"file_url":"/uploads/f.pdf","raw_text":"hola"})");
  const standin::Request logged = service->requests().back();
  // EXPECT_TRUE on a comparison keeps a failure from printing two million characters.
  EXPECT_TRUE(logged.body == body);
  EXPECT_TRUE(logged.parts.at(0).content == content);
}

TEST(ReceiptText, SkipsCommandsAndPictures) {
  using namespace std::string_view_literals;
  // After the reset, the picture's header gives 1 byte across and 2 rows, so 8x2 dots and 1 * 2 =
  // 2 bytes of data: `AB` is skipped as picture, not read as text. The closing cut leaves nothing.
  // The `sv` suffix keeps the zero bytes, at which a plain literal would end.
  EXPECT_EQ(standin::receiptText("\x1B@\x1Dv0\0\1\0\2\0AB\nTOTAL\n\x1DVB\0"sv), "[logo 8x2]\nTOTAL\n");
}

}  // namespace
