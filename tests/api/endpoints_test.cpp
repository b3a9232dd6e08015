// What every endpoint puts on the wire.
#include <set>

#include "api/admin.h"
#include "api/appointments.h"
#include "api/bot.h"
#include "api/catalog.h"
#include "api/invoices.h"
#include "api/loyalty.h"
#include "api/purchases.h"
#include "api/sales.h"
#include "api/scripted_server.h"
#include "api/session.h"
#include "api/stock.h"
#include "api/tenants.h"
#include "api/time_clock.h"
#include "api/upload.h"
#include "api/web_design.h"
#include "base/text.h"

namespace {

const std::string id = "a/ñ";
const Json form = Json::object({{"k", 1}});
const std::vector<CartLine> cart{
    {.ServiceID = "s1", .Descripcion = "Corte", .Cantidad = 1, .PrecioUnit = 15, .Tax = 21},
    {.ProductID = "p1", .Descripcion = "Cera", .Cantidad = 3, .PrecioUnit = 1.1, .Tax = 10}};
const WebDesignData design{{"color", "#fff", "#111", "#222", true}, {{"s1", "hero", false, "fade"}}};

// What the endpoint makes of a successful answer.
enum Reading { decoded, ignored };

struct Endpoint {
  Reading reading;
  std::string (*call)(APIClient&);
  const char* wire;
  const char* answer = R"({"token":"t","id":"1"})";
};

#define CALL(...) [](APIClient& c) { return errorOf(c.__VA_ARGS__); }

// clang-format off
const Endpoint endpoints[] = {
  {decoded, CALL(Login(" a@b.es", "x y ")), R"(POST /api/auth/login {"email":" a@b.es","password":"x y "})"},

  {decoded, CALL(Services()), "GET /api/services", "[]"},
  {decoded, CALL(ServiceAddons()), "GET /api/service-addons"},
  {decoded, CALL(Products()), "GET /api/products?limit=200"},
  {decoded, CALL(Barbers()), "GET /api/barbers"},
  {decoded, CALL(BarbersTodos()), "GET /api/barbers?is_active=true; GET /api/barbers?is_active=false"},
  {decoded, CALL(Customers()), "GET /api/customers?limit=500"},
  {decoded, CALL(CustomerByID(id)), "GET /api/customers/a%2F%C3%B1"},
  {ignored, CALL(GuardarCatalogo("barbers", "", form)), R"(POST /api/barbers {"k":1})"},
  {ignored, CALL(GuardarCatalogo("services", "", form)), R"(POST /api/services {"k":1})"},
  {ignored, CALL(GuardarCatalogo("customers", "", form)), R"(POST /api/customers {"k":1})"},
  {ignored, CALL(GuardarCatalogo("service-addons", "", form)), R"(POST /api/service-addons {"k":1})"},
  {ignored, CALL(GuardarCatalogo("barbers", id, form)), R"(PUT /api/barbers/a%2F%C3%B1 {"k":1})"},
  {ignored, CALL(GuardarCatalogo("services", id, form)), R"(PUT /api/services/a%2F%C3%B1 {"k":1})"},
  {ignored, CALL(GuardarCatalogo("customers", id, form)), R"(PUT /api/customers/a%2F%C3%B1 {"k":1})"},
  {ignored, CALL(GuardarCatalogo("service-addons", id, form)), R"(PUT /api/service-addons/a%2F%C3%B1 {"k":1})"},
  {ignored, CALL(BorrarCatalogo("barbers", id)), "DELETE /api/barbers/a%2F%C3%B1"},
  {ignored, CALL(BorrarCatalogo("services", id)), "DELETE /api/services/a%2F%C3%B1"},
  {ignored, CALL(BorrarCatalogo("customers", id)), "DELETE /api/customers/a%2F%C3%B1"},
  {ignored, CALL(BorrarCatalogo("service-addons", id)), "DELETE /api/service-addons/a%2F%C3%B1"},

  {decoded, CALL(Appointments()), "GET /api/appointments?limit=200"},
  {decoded, CALL(CitasDelDia("2024-02-05")),
   "GET /api/appointments?date_from=2024-02-05T00%3A00%3A00&date_to=2024-02-05T23%3A59%3A59&limit=500"},
  {decoded, CALL(DisponibilidadCita("2024-02-05", "b 1&", 0)),
   "GET /api/appointments/availability?date=2024-02-05&barber_id=b+1%26&duration=30"},
  {ignored, CALL(CrearCita(form)), R"(POST /api/appointments {"k":1})"},
  {ignored, CALL(ActualizarCita(id, form)), R"(PUT /api/appointments/a%2F%C3%B1 {"k":1})"},
  {ignored, CALL(CambiarEstadoCita(id, "no_show")), R"(PUT /api/appointments/a%2F%C3%B1/status {"status":"no_show"})"},
  {ignored, CALL(BorrarCita(id)), "DELETE /api/appointments/a%2F%C3%B1"},
  {decoded, CALL(DashboardStats()), "GET /api/appointments/dashboard/stats"},
  {decoded, CALL(BarberPanelMe()), "GET /api/barber-panel/me"},
  {decoded, CALL(BarberPanelProduccion("b 1&")), "GET /api/barber-panel/production?barber_id=b+1%26"},

  {decoded, CALL(HorarioRegistros("", "")), "GET /api/time/records"},
  {decoded, CALL(HorarioRegistros(" ", "2024-03-31")), "GET /api/time/records?to_date=2024-03-31+23%3A59%3A59"},
  {ignored, CALL(HorarioExport("2024-03-01", "2024-03-31")),
   "GET /api/time/export?from_date=2024-03-01&to_date=2024-03-31+23%3A59%3A59"},
  {ignored, CALL(FicharEntrada()), "POST /api/time/clock-in {}"},
  {ignored, CALL(FicharSalida()), "POST /api/time/clock-out {}"},

  {decoded, CALL(Denominations()), "GET /api/cash/denominations"},
  {decoded, CALL(CrearVenta(cart, "efectivo", "c1", 15.4, 2.9, 18.3, "Ana", "600")),
   R"(POST /api/sales {"items":[{"description":"Corte","quantity":1,"unit_price":15,"tax":21,"total":15},)"
   R"({"description":"Cera","quantity":3,"unit_price":1.1,"tax":10,"total":3.3,"product_id":"p1"}],)"
   R"("payment_method":"efectivo","subtotal":15.4,"tax":2.9,"total":18.3,)"
   R"("customer_id":"c1","customer_name":"Ana","customer_phone":"600"})"},
  {decoded, CALL(CrearVenta({}, "tarjeta", "", 0, 0, 0, "", "")),
   R"(POST /api/sales {"items":[],"payment_method":"tarjeta","subtotal":0,"tax":0,"total":0})"},
  {decoded, CALL(CheckoutBarbero(form)), R"(POST /api/barber-panel/checkout {"k":1})"},
  {decoded, CALL(Ventas(-1)), "GET /api/sales?limit=200"},
  {decoded, CALL(VentaDetalle(id)), "GET /api/sales/a%2F%C3%B1"},
  {ignored, CALL(DevolverVenta(id, "Error")), R"(POST /api/sales/a%2F%C3%B1/refund {"reason":"Error"})"},
  {decoded, CALL(DevolucionesLista(0, 0)), "GET /api/sales/refunds/list?page=1&limit=15"},
  {decoded, CALL(DevolucionesLista(3, 7)), "GET /api/sales/refunds/list?page=3&limit=7"},
  {decoded, CALL(DeudasLista()), "GET /api/sales/debts/list"},
  {decoded, CALL(DeudasPagadas()), "GET /api/sales/debts/paid"},
  {decoded, CALL(PagarDeuda(id, "card")), R"(POST /api/sales/debts/pay/a%2F%C3%B1 {"payment_method":"card"})"},

  {decoded, CALL(FacturasLista(0, 0)), "GET /api/invoices?page=1&limit=100"},
  {decoded, CALL(FacturaDetalle(id)), "GET /api/invoices/a%2F%C3%B1"},
  {decoded, CALL(CrearFactura(form)), R"(POST /api/invoices {"k":1})"},
  {ignored, CALL(ActualizarFactura(id, form)), R"(PUT /api/invoices/a%2F%C3%B1 {"k":1})"},
  {ignored, CALL(FacturaPDF(id)), "GET /api/invoices/a%2F%C3%B1/pdf"},
  {decoded, CALL(VerifactuResumen(id)), "GET /api/verifactu/invoices/a%2F%C3%B1"},
  {decoded, CALL(VerifactuAccion(id, "record")), "POST /api/verifactu/invoices/a%2F%C3%B1/record {}"},
  {decoded, CALL(VerifactuAccion(id, "send")), "POST /api/verifactu/invoices/a%2F%C3%B1/send {}"},
  {decoded, CALL(VerifactuAccion(id, "cancel")), "POST /api/verifactu/invoices/a%2F%C3%B1/cancel {}"},
  {ignored, CALL(VerifactuXML(id)), "GET /api/verifactu/invoices/a%2F%C3%B1/xml?tipo=alta&incluir_respuesta=1"},

  {decoded, CALL(StockDashboard()), "GET /api/stock/dashboard-full"},
  {decoded, CALL(ProductosStock()), "GET /api/products?limit=500"},
  {ignored, CALL(AjustarStock("p1", 2.5)),
   R"(POST /api/stock/inventory {"adjustments":[{"product_id":"p1","new_stock":2.5}]})"},
  {decoded, CALL(CrearProducto(form)), R"(POST /api/products {"k":1})"},
  {decoded, CALL(ComprasLista(0, 0)), "GET /api/purchase-invoices?page=1&limit=20"},
  {decoded, CALL(CompraDetalle(id)), "GET /api/purchase-invoices/a%2F%C3%B1"},
  {ignored, CALL(BorrarCompra(id)), "DELETE /api/purchase-invoices/a%2F%C3%B1"},
  {ignored, CALL(CrearCompra(form)), R"(POST /api/purchase-invoices {"k":1})"},
  {ignored, CALL(CrearCompraID(form)), R"(POST /api/purchase-invoices {"k":1})"},
  {decoded, CALL(SubirFacturaCompra("/proc/self/comm")), "POST /api/purchase-invoices/upload"},

  {decoded, CALL(LoyaltyConfig()), "GET /api/loyalty"},
  {decoded, CALL(LoyaltyStats()), "GET /api/loyalty/stats"},
  {decoded, CALL(LoyaltyCustomers()), "GET /api/loyalty/customers"},
  {decoded, CALL(LoyaltyTransactions(0)), "GET /api/loyalty/transactions?limit=50"},
  {ignored, CALL(LoyaltyGuardarConfig(true, 0.1, 0.05, 10)),
   R"(PUT /api/loyalty {"points_per_currency":0.1,"currency_per_point":0.05,"min_spend_for_points":10,"is_active":1})"},
  {ignored, CALL(LoyaltyPuntos("c1", 5, "Regalo")),
   R"(POST /api/loyalty/points {"customer_id":"c1","points":5,"description":"Regalo"})"},
  {ignored, CALL(LoyaltyCanjear("c1", 5, "")),
   R"(POST /api/loyalty/redeem {"customer_id":"c1","points":5,"description":""})"},

  {decoded, CALL(AdminLicense()), "GET /api/admin/license"},
  {ignored, CALL(AdminGuardarSettings(form)), R"(PUT /api/admin/settings {"settings":{"k":1}})"},
  {decoded, CALL(AdminUsuarios()), "GET /api/users?limit=100"},
  {ignored, CALL(AdminCrearUsuario(form)), R"(POST /api/users {"k":1})"},
  {ignored, CALL(AdminActualizarUsuario(id, form)), R"(PUT /api/users/a%2F%C3%B1 {"k":1})"},
  {decoded, CALL(AdminActividad(0, 0)), "GET /api/activity?page=1&limit=30"},
  {decoded, CALL(PrintConfig()), "GET /api/print/config"},
  {ignored, CALL(PrintGuardarConfig("10.0.0.9", 9100)), R"(POST /api/print/config {"ip":"10.0.0.9","port":9100})"},
  {decoded, CALL(PrintEstado()), "GET /api/print/status"},
  {ignored, CALL(PrintProbar()), "POST /api/print/test {}"},
  {ignored, CALL(PrintAbrirCajon()), "POST /api/print/open-drawer {}"},
  {decoded, CALL(Promos()), "GET /api/notifications/promo"},
  {ignored, CALL(CrearPromo(form)), R"(POST /api/notifications/promo {"k":1})"},
  {ignored, CALL(ActualizarPromo(id, form)), R"(PUT /api/notifications/promo/a%2F%C3%B1 {"k":1})"},
  {ignored, CALL(BorrarPromo(id)), "DELETE /api/notifications/promo/a%2F%C3%B1"},

  {decoded, CALL(BotConfig()), "GET /api/bot-agent/config"},
  {decoded, CALL(BotGuardarConfig(form)), R"(PUT /api/bot-agent/config {"k":1})"},
  {decoded, CALL(BotWhatsappStatus()), "GET /api/bot-agent/whatsapp/status"},
  {ignored, CALL(BotWhatsappConectar()), "POST /api/bot-agent/whatsapp/connect {}"},
  {ignored, CALL(BotWhatsappDesconectar()), "POST /api/bot-agent/whatsapp/disconnect {}"},
  {ignored, CALL(BotWhatsappBorrarSesion()), "POST /api/bot-agent/whatsapp/delete-session {}"},
  {decoded, CALL(BotWhatsappEnviarPrueba("600", "Hola")),
   R"(POST /api/bot-agent/whatsapp/send-test {"phone":"600","message":"Hola"})"},
  {decoded, CALL(BotWhatsappEnviarPrueba("600", " ")), R"(POST /api/bot-agent/whatsapp/send-test {"phone":"600"})"},
  {decoded, CALL(BotPrecios()), "GET /api/bot-agent/prices"},
  {ignored, CALL(BotCrearPrecio(form)), R"(POST /api/bot-agent/prices {"k":1})"},
  {ignored, CALL(BotEditarPrecio(12, form)), R"(PUT /api/bot-agent/prices/12 {"k":1})"},
  {ignored, CALL(BotBorrarPrecio(12)), "DELETE /api/bot-agent/prices/12"},
  {decoded, CALL(BotSemillaPrecios()), "POST /api/bot-agent/prices/seed {}"},
  {decoded, CALL(BotAIUso()), "GET /api/bot-agent/ai/usage"},
  {ignored, CALL(BotAIReset()), "POST /api/bot-agent/ai/usage/reset {}"},
  {decoded, CALL(BotMensajes(0)), "GET /api/bot-agent/messages?limit=50"},
  {decoded, CALL(BotMensajesStats()), "GET /api/bot-agent/messages/stats"},
  {ignored, CALL(BotBorrarChat()), "POST /api/bot-agent/messages/clear {}"},

  {decoded, CALL(WebDiseno()), "GET /api/web-design"},
  {ignored, CALL(WebGuardarDiseno(design)),
   R"(PUT /api/web-design {"design":{"theme":{"bg_type":"color","background":"#fff","primary":"#111",)"
   R"("text_color":"#222","anim_enabled":true},)"
   R"("sections":[{"id":"s1","type":"hero","enabled":false,"animation":"fade","props":null}]}})"},

  {decoded, CALL(SuperStats()), "GET /api/super-admin/stats"},
  {decoded, CALL(SuperTenants()), "GET /api/super-admin/tenants"},
  {ignored, CALL(SuperCrearTenant(form)), R"(POST /api/super-admin/tenants {"k":1})"},
  {ignored, CALL(SuperActualizarTenant(id, form)), R"(PUT /api/super-admin/tenants/a%2F%C3%B1 {"k":1})"},
  {ignored, CALL(SuperBorrarTenant(id)), "DELETE /api/super-admin/tenants/a%2F%C3%B1"},
  {decoded, CALL(SuperEntrarComo("t2")), R"(POST /api/super-admin/login-as {"tenantId":"t2"})"},
};
// clang-format on

using Endpoints = ClientTest;

TEST_F(Endpoints, SendTheirMethodPathQueryAndBody) {
  std::set<std::string> reached;
  for (const Endpoint& endpoint : endpoints) {
    answer(endpoint.answer);
    EXPECT_EQ(endpoint.call(client), noError) << endpoint.wire;
    std::vector<std::string> sent;
    for (const Received& request : server.requests()) {
      sent.push_back(trimmed(request.method + " " + request.target + " " + request.body));
      reached.insert(request.method + request.target.substr(0, request.target.find('?')));
    }
    EXPECT_EQ(join(sent, "; "), endpoint.wire);
  }
  EXPECT_EQ(reached.size(), 107u);
}

TEST_F(Endpoints, MindAnUnreadableAnswerOnlyWhenTheyNeedIt) {
  answer("<html>");
  for (const Endpoint& endpoint : endpoints) {
    const char* invalid = "respuesta no válida del servidor: JSON mal formado en la posición 1";
    EXPECT_EQ(endpoint.call(client), endpoint.reading == decoded ? invalid : noError) << endpoint.wire;
  }
}

TEST_F(Endpoints, ReportARefusalAndNeverRepeatAWrite) {
  for (const Endpoint& endpoint : endpoints) {
    answer(409, R"({"error":"No puede ser"})");
    EXPECT_EQ(endpoint.call(client), "No puede ser") << endpoint.wire;
    const auto requests = server.requests();
    EXPECT_TRUE(requests.size() == 1 || requests.at(0).method == "GET") << endpoint.wire;
  }
}

}  // namespace
