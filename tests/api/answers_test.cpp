// The endpoints that do more with their answer than decode it.
#include <gmock/gmock.h>

#include "api/admin.h"
#include "api/appointments.h"
#include "api/bot.h"
#include "api/catalog.h"
#include "api/invoices.h"
#include "api/sales.h"
#include "api/scripted_server.h"
#include "api/session.h"
#include "api/stock.h"
#include "api/web_design.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Answers = ClientTest;

TEST_F(Answers, SigningInKeepsTheToken) {
  // An empty token counts as a failed sign-in, and the token the client already holds stays in
  // use.
  answer(R"({"token":"","user":{"id":"u1"}})");
  EXPECT_EQ(errorOf(client.Login("a", "b")), "el servidor no devolvió sesión");
  EXPECT_EQ(client.token(), "secreto");

  answer(R"({"token":"nuevo","user":{"id":"u1","tenant_id":"t1"}})");
  EXPECT_EQ(client.Login("a", "b").value().TenantID, "t1");
  EXPECT_EQ(client.token(), "nuevo");
}

TEST_F(Answers, EnteringAShopLeavesTheSessionToTheCaller) {
  // A token of blanks is refused, but a usable one is handed over exactly as received, leading
  // space included.
  answer(R"({"token":"  "})");
  EXPECT_EQ(errorOf(client.SuperEntrarComo("t2")), "el servidor no devolvió sesión");
  answer(R"({"token":" otro","user":{"name":"Eva"}})");
  const LoginResp session = client.SuperEntrarComo("t2").value();
  EXPECT_EQ(session.Token, " otro");
  EXPECT_EQ(session.User.Name, "Eva");
  // Unlike Login, this call returns the session without adopting it, so the client goes on with
  // its old token until the caller decides.
  EXPECT_EQ(client.token(), "secreto");
}

TEST_F(Answers, ServicesAreAskedForAgainInTheWrappedForm) {
  answer(R"({"data":[{"name":"Corte"}]})");
  EXPECT_EQ(client.Services().value().at(0).Name, "Corte");
  // The first request expects a bare list. As the answer is an object, a second request reads the
  // list under "data".
  EXPECT_EQ(server.requests().size(), 2u);

  // When both attempts fail the first error is the one reported, but each 401 still calls the
  // expiry hook, hence two.
  server.script({{401, "primero"}, {401, "segundo"}});
  EXPECT_EQ(errorOf(client.Services()), "primero");
  EXPECT_EQ(expiries, 2);
}

TEST_F(Answers, AllBarbersAreSortedByNameWithTheActiveOnesFirstAmongEquals) {
  const auto names = [this] {
    std::vector<std::string> found;
    const auto barbers = client.BarbersTodos();
    for (const Barber& barber : barbers.value()) found.push_back(barber.Name);
    return found;
  };
  // The active barbers come from the first request and the others from the second, so the script's
  // order matters.
  const Answer active{200, R"([{"name":"Óscar"},{"name":"Zoe"},{"name":"ana"}])"};
  server.script({active, {200, R"([{"name":"Ana"},{"name":"álex"}])"}});
  // Names compare without regard to capitals, accented ones included, and by code point: á and ó
  // come after z. "ana" and "Ana" are equal, so the active one goes first.
  EXPECT_THAT(names(), ElementsAre("ana", "Ana", "Zoe", "álex", "Óscar"));
  // If the second request fails, the active barbers are still returned and no error is raised.
  server.script({active, {500}});
  EXPECT_THAT(names(), ElementsAre("ana", "Zoe", "Óscar"));
}

TEST_F(Answers, ListsUnderTheirOwnKey) {
  // One answer serves both calls, as each reads only its own key. A bare list is refused here,
  // unlike in the paged calls below.
  answer(R"({"denominations":[{"value":0.5}],"slots":["09:00","09:30"]})");
  EXPECT_EQ(client.Denominations().value().at(0).Value, 0.5);
  EXPECT_THAT(client.DisponibilidadCita("2024-02-05", "b1", 30).value(), ElementsAre("09:00", "09:30"));
  answer("[]");
  EXPECT_THAT(errorOf(client.Denominations()), StartsWith("respuesta no válida del servidor: "));
}

TEST_F(Answers, InvoicesAndEmployeesComeBareOrPaged) {
  for (const char* body : {R"([{"id":"1"}])", R"({"data":[{"id":"1"}],"pagination":{"total":40}})"}) {
    answer(body);
    EXPECT_EQ(client.AdminUsuarios().value().at(0).ID, "1");
    EXPECT_EQ(client.FacturasLista(1, 1).value().Data.at(0).ID, "1");
  }
  // The paged body was the last one set in the loop and is still being served, so its total is
  // there to read.
  EXPECT_EQ(client.FacturasLista(1, 1).value().Pagination.Total, 40);
}

TEST_F(Answers, BothKindsOfCheckoutGiveTheSale) {
  answer(R"({"sale_number":"V-7","total":15,"payment_method":"cash","created_at":"2024-03-05"})");
  const SaleResp sale = client.CrearVenta({}, "efectivo", "", 0, 0, 0, "", "").value();
  EXPECT_EQ(sale.SaleNumber + " " + sale.PaymentMeth + " " + sale.CreatedAt, "V-7 cash 2024-03-05");
  // The creation date is a number here and a text above. It must not make the checkout look
  // failed, since the sale has been made.
  answer(R"({"total":15,"created_at":1709632800})");
  EXPECT_EQ(client.CheckoutBarbero(Json::object()).value().Total, 15);
}

TEST_F(Answers, AUserNeedNotBeABarber) {
  answer(R"({"barber":null,"user":{"role":"admin"}})");
  // A null barber is a valid answer and gives an empty optional, not an error.
  EXPECT_FALSE(client.BarberPanelMe().value().Barber);
  answer(R"({"barber":{"id":"b1"},"user":{"role":"employee"}})");
  const BarberPanelMe me = client.BarberPanelMe().value();
  EXPECT_EQ(me.Barber.value().ID + " " + me.User.Role, "b1 employee");
}

TEST_F(Answers, ADebtIsPaidUnlessTheAnswerSaysOtherwise) {
  // A true "success" wins over any error text. If it is absent or null, only an error means
  // failure. If it is false, the reason is the error, then the message, then a fixed text, with
  // the server's spaces kept. A "success" that is not a boolean makes the whole answer invalid.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"success":true,"error":"aviso"})", noError},
      {R"({"message":"Cobrada"})", noError},
      {R"({"success":null})", noError},
      {R"({"error":"Ya pagada"})", "Ya pagada"},
      {R"({"success":false,"error":" Ya pagada ","message":"m"})", " Ya pagada "},
      {R"({"success":false,"message":"Caja cerrada"})", "Caja cerrada"},
      {R"({"success":false})", "No se pudo cobrar la deuda."},
      {R"({"success":1})", "respuesta no válida del servidor: se esperaba un booleano en «success»"},
  };
  for (const auto& [body, error] : cases) {
    answer(body);
    EXPECT_EQ(errorOf(client.PagarDeuda("1", "cash")), error) << body;
  }
}

TEST_F(Answers, AVerifactuActionAlwaysGivesAnObject) {
  answer(R"({"enviado":true})");
  EXPECT_EQ(client.VerifactuAccion("1", "send").value().get("enviado").boolean(), true);
  // Null becomes an empty object, so callers can look up members without checking first. A list is
  // still an error.
  answer("null");
  EXPECT_TRUE(client.VerifactuAccion("1", "send").value() == Json::object());
  answer("[]");
  EXPECT_THAT(errorOf(client.VerifactuAccion("1", "send")), StartsWith("respuesta no válida del servidor: "));
}

TEST_F(Answers, ANewProductNeedsItsIdButANewPurchaseDoesNot) {
  answer(R"({"id":"  "})");
  // A blank id is an error for a product, whereas the purchase call passes the same blanks
  // through.
  EXPECT_EQ(errorOf(client.CrearProducto(Json::object())), "el servidor no devolvió el id del producto creado");
  EXPECT_EQ(client.CrearCompraID(Json::object()).value(), "  ");
  // None of these bodies holds a text id, yet the purchase counts as created and the id comes back
  // empty. An error here would invite a second purchase.
  for (const char* body : {"", "ok", R"({"id":7})", "[]"}) {
    answer(201, body);
    EXPECT_EQ(client.CrearCompraID(Json::object()).value(), "") << body;
  }
}

TEST_F(Answers, SeedingPricesCountsTheRowsAdded) {
  // "count" is used when it is a number, with decimals cut off: 12.9 gives 12. As a text it is
  // passed over for "inserted", giving 5. With neither the result is 0, and a number too large
  // stops at the int64 maximum instead of overflowing.
  const std::pair<const char*, std::int64_t> cases[] = {{R"({"count":12.9,"inserted":5})", 12},
                                                        {R"({"count":"12","inserted":5})", 5},
                                                        {"{}", 0},
                                                        {R"({"count":1e300})", INT64_MAX}};
  for (const auto& [body, rows] : cases) {
    answer(body);
    EXPECT_EQ(client.BotSemillaPrecios().value(), rows) << body;
  }
}

TEST_F(Answers, SettingsAndPropsTravelUnchanged) {
  // Settings arrive as JSON inside a string but are sent back as an object. 9007199254740993 is
  // 2^53 + 1, which a double would round.
  answer(R"({"settings":"{\"big\":9007199254740993,\"n\":5,\"cif\":\"A\"}",
             "design":{"sections":[{"props":{"big":9007199254740993,"n":[5,null,1.50,1E2,1e400], "a":[]}}]}})");
  Json settings = client.AdminLicense().value().AdminSettings();
  // Replacing a member keeps its place, so the text sent back differs only in this value.
  settings["cif"] = "B";
  ASSERT_TRUE(client.AdminGuardarSettings(settings));
  EXPECT_EQ(server.requests().back().body, R"({"settings":{"big":9007199254740993,"n":5,"cif":"B"}})");

  ASSERT_TRUE(client.WebGuardarDiseno(client.WebDiseno().value().Design));
  // Props must come back character by character. Parsing and writing them again could turn 1.50
  // into 1.5, lose 1e400, which no double can hold, or drop the space before "a".
  EXPECT_THAT(server.requests().back().body,
              HasSubstr(R"("props":{"big":9007199254740993,"n":[5,null,1.50,1E2,1e400], "a":[]})"));
}

TEST_F(Answers, PrintAgentsMayBeAnything) {
  // A text "1" counts as true, and agents may be objects, texts or null. The status stays readable
  // whatever shape the entries take.
  answer(R"({"ok":"1","agents":[{"name":"caja"},"mostrador",null],"printer_info":7})");
  const PrintStatus status = client.PrintEstado().value();
  EXPECT_TRUE(status.OK);
  EXPECT_EQ(status.Agents.size(), 3u);
  EXPECT_EQ(status.PrinterInfo.integer(), 7);
}

}  // namespace
