// The request routines: headers, error texts, the session-expired hook and the forms of a list.
#include <gmock/gmock.h>

#include <cmath>

#include "api/catalog.h"
#include "api/json.h"
#include "api/scripted_server.h"
#include "api/session.h"

namespace {

using testing::StartsWith;
using Headers = std::map<std::string, std::string>;
using Client = ClientTest;

// Content-Type goes with the clock-in but not with the reads, a download accepts any type, and an
// empty token leaves Authorization out altogether.
TEST_F(Client, SendsOnlyTheHeadersItNeeds) {
  ASSERT_TRUE(client.FicharEntrada());
  ASSERT_TRUE(client.FacturaPDF("1"));
  client.setToken("");
  ASSERT_TRUE(client.Barbers());

  const auto requests = server.requests();
  EXPECT_EQ(requests.at(0).headers, (Headers{{"Accept", "application/json"},
                                             {"Authorization", "Bearer secreto"},
                                             {"Content-Type", "application/json"}}));
  EXPECT_EQ(requests.at(1).headers, (Headers{{"Accept", "*/*"}, {"Authorization", "Bearer secreto"}}));
  EXPECT_EQ(requests.at(2).headers, (Headers{{"Accept", "application/json"}}));
}

TEST_F(Client, WordsARefusal) {
  // A text "error" is given as it came, spaces included. If it is empty or not a text, the whole
  // trimmed body is shown instead. Bytes that are not UTF-8 become U+FFFD, so the message can be
  // painted, and a blank body falls back to the status line.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"error":" Sin stock "})", " Sin stock "},
      {R"( {"error":{"code":1}} )", R"({"error":{"code":1}})"},
      {R"({"error":"","message":"m"})", R"({"error":"","message":"m"})"},
      {" ca\xEDtica\n", "ca\uFFFDtica"},
      {"{\"error\":\"a\xFF\"}", "a\uFFFD"},
      {" \n", "502 Bad Gateway"},
  };
  for (const auto& [body, error] : cases) {
    answer(502, body);
    EXPECT_EQ(errorOf(client.Barbers()), error);
    // Downloads have to word a refusal in the same way as JSON requests.
    EXPECT_EQ(errorOf(client.FacturaPDF("1")), error);
  }
}

TEST_F(Client, ReportsAnExpiredSessionOnlyForJsonRequestsOutsideSignIn) {
  // At sign-in a 401 means wrong credentials, not an expired session, so the hook must stay quiet.
  // Downloads do not call it either.
  answer(401, R"({"error":"Token caducado"})");
  EXPECT_FALSE(client.Login("a", "b"));
  EXPECT_FALSE(client.FacturaPDF("1"));
  EXPECT_EQ(expiries, 0);
  EXPECT_EQ(errorOf(client.Barbers()), "Token caducado");
  EXPECT_EQ(expiries, 1);

  // A 403 denies one action while the session is still good, so it must not sign the user out.
  answer(403, "");
  EXPECT_FALSE(client.Barbers());
  EXPECT_EQ(expiries, 1);

  answer(401, "");
  // No hook was set on this client, and a 401 must still come back as a plain error.
  EXPECT_EQ(errorOf(nuevoCliente(server.address())->Barbers()), "401 Unauthorized");
}

TEST_F(Client, TellsAnAbsentServerFromABadAddress) {
  // The temporary server is destroyed at the end of this statement, which leaves an address where
  // nobody listens.
  const std::string closed = ScriptedServer().address();
  EXPECT_THAT(errorOf(nuevoCliente(closed)->Barbers()), StartsWith("no se pudo conectar con el servidor: "));
  // Without a scheme the address itself is refused, and the text differs from that of a failed
  // connection.
  EXPECT_THAT(errorOf(nuevoCliente("tienda.example")->Barbers()), StartsWith("la dirección "));
}

TEST_F(Client, SendsNothingItCannotSendSoundly) {
  // JSON has no form for NaN or infinity, so these values have to stop the request before it is
  // sent.
  EXPECT_THAT(errorOf(client.AjustarStock("p1", NAN)), testing::HasSubstr("no es finito"));
  EXPECT_FALSE(client.CrearCita(Json::object({{"price", INFINITY}})));
  EXPECT_EQ(errorOf(client.GuardarCatalogo("users", "", Json::object())), "sección desconocida");
  EXPECT_EQ(errorOf(client.BorrarCatalogo("sales", "1")), "sección desconocida");
  // A line break in the token would end the Authorization header and begin another one, so the
  // request is refused.
  client.setToken("secreto\r\nX-Admin: 1");
  EXPECT_EQ(errorOf(client.Barbers()), "la sesión contiene caracteres no válidos");
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(Client, KeepsTheTokenFromAnotherServerItIsRedirectedTo) {
  ScriptedServer other;
  // The first redirect stays on the same server and keeps the token. The second leads to another
  // server, where the token must be dropped.
  server.script({{.status = 302, .location = "/moved"}, {.status = 302, .location = other.address() + "/list"}});
  ASSERT_TRUE(client.Barbers());
  EXPECT_TRUE(server.requests().at(1).headers.contains("Authorization"));
  EXPECT_FALSE(other.requests().at(0).headers.contains("Authorization"));
}

TEST_F(Client, ReadsAListBareOrWrapped) {
  // A missing or null "data" reads as an empty list, and a "pagination" of an unexpected type is
  // ignored.
  const std::pair<const char*, std::size_t> lists[] = {{R"( [{"id":"1"},{}])", 2},
                                                       {R"({"data":[{}],"pagination":"any"})", 1},
                                                       {"[]", 0},
                                                       {"{}", 0},
                                                       {R"({"data":null})", 0}};
  for (const auto& [body, size] : lists) {
    answer(body);
    EXPECT_EQ(client.Barbers().value().size(), size) << body;
  }

  // The length of 18 is spelled out because the text holds a NUL, where a plain literal would
  // stop: 11 characters of JSON, the NUL and "<html>". Positions count from 1, so the NUL after
  // the object is reported at 12. A path such as "0.id" names the element and then its member.
  const std::pair<std::string, const char*> failures[] = {
      {"", "respuesta no válida del servidor: no hay contenido"},
      {std::string("{\"data\":[]}\0<html>", 18),
       "respuesta no válida del servidor: JSON mal formado en la posición 12"},
      {"5", "se esperaba un objeto"},
      {R"([{"id":1}])", "se esperaba un texto en «0.id»"},
      {R"({"data":{}})", "se esperaba una lista en «data»"},
  };
  for (const auto& [body, error] : failures) {
    answer(body);
    EXPECT_EQ(errorOf(client.Barbers()), error);
  }
}

TEST_F(Client, RefusesAJsonAnswerThatIsCutOrOver4MiB) {
  // The value alone fills 4 MiB, so the 12 characters around it push the body over the limit.
  answer(R"({"notes":")" + std::string(4 << 20, 'x') + R"("})");
  EXPECT_EQ(errorOf(client.CustomerByID("1")), "respuesta no válida del servidor: supera los 4 MiB");

  // The connection closes 4 bytes short of the announced length, and the part received must not
  // pass for an answer.
  server.script({{.body = R"({"id":)", .missingBytes = 4}});
  EXPECT_THAT(errorOf(client.CustomerByID("1")), StartsWith("respuesta no válida del servidor: "));
  EXPECT_TRUE(client.FicharEntrada());
}

TEST_F(Client, HandsBackADownloadOnlyWhole) {
  // Exactly 8 MiB is accepted and one byte more is refused.
  const std::string largest(8 << 20, '\0');
  answer(largest);
  EXPECT_TRUE(client.FacturaPDF("1").value() == largest);
  answer(largest + "x");
  EXPECT_EQ(errorOf(client.FacturaPDF("1")), "respuesta no válida del servidor: supera los 8 MiB");
  // Although "%PDF" arrived, a download that is cut short gives a connection error and no partial
  // file.
  server.script({{.body = "%PDF", .missingBytes = 1}});
  EXPECT_THAT(errorOf(client.FacturaPDF("1")), StartsWith("no se pudo conectar con el servidor: "));
  answer("");
  // An empty file is a success at this level, so a caller that needs content has to check for it.
  EXPECT_EQ(client.HorarioExport("", "").value(), "");
}

}  // namespace
