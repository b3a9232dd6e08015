// The one gateway to the shop service. The records it answers with are in the header named above each group.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "api/records_fwd.h"
#include "base/result.h"

namespace platform {
class HttpClient;
struct HttpRequest;
struct HttpResponse;
}  // namespace platform

inline namespace api {

class Json;

// Whether the service may have carried out a request that failed. A write is never sent twice by itself, so where
// doing it again would do harm, as with a sale, its caller has to warn.
enum class Entrega {
  fallida,   // it never reached the service, or the service refused it
  incierta,  // it went out and no answer came, or the answer said it succeeded and could not be read
};

// A failure that says more than its text.
struct FalloPeticion {
  std::string texto;
  Entrega entrega = Entrega::fallida;
};

// Every request blocks its caller until the answer is in; several threads may make them at once. A page or a limit
// of 0 or less takes the endpoint's default.
class APIClient {
public:
  explicit APIClient(std::string_view server);
  ~APIClient();

  const std::string BaseURL;  // without a trailing "/"

  // Runs on the requesting thread when a JSON request outside "/api/auth/" answers 401. Set it before sharing the
  // client.
  std::function<void()> OnUnauthorized;

  // For each JSON request and download, from connecting to the end of the answer. Set it before sharing the client.
  std::chrono::milliseconds Timeout{25'000};

  std::string token() const;
  void setToken(std::string token);

  // api/session.h
  Result<User> Login(std::string_view email, std::string_view password);  // keeps the session's token
  Result<LoginResp> SuperEntrarComo(std::string_view tenantID);           // leaves the token to the caller

  // api/catalog.h. A section is "barbers", "services", "customers" or "service-addons"; an empty id creates.
  Result<std::vector<Service>> Services();
  Result<std::vector<Addon>> ServiceAddons();
  Result<std::vector<Product>> Products();
  Result<std::vector<Barber>> Barbers();
  Result<std::vector<Barber>> BarbersTodos();  // the inactive ones too, sorted by name
  Result<std::vector<Customer>> Customers();
  Result<Customer> CustomerByID(std::string_view id);
  Result<> GuardarCatalogo(std::string_view section, std::string_view id, const Json& body);
  Result<> BorrarCatalogo(std::string_view section, std::string_view id);

  // api/appointments.h
  Result<std::vector<Appointment>> Appointments();
  Result<std::vector<Appointment>> CitasDelDia(std::string_view day);
  Result<std::vector<std::string>> DisponibilidadCita(std::string_view day, std::string_view barberID,
                                                      std::int64_t minutes);
  Result<> CrearCita(const Json& body);
  Result<> ActualizarCita(std::string_view id, const Json& body);
  Result<> CambiarEstadoCita(std::string_view id, std::string_view status);
  Result<> BorrarCita(std::string_view id);
  Result<api::DashboardStats> DashboardStats();
  Result<api::BarberPanelMe> BarberPanelMe();
  Result<api::BarberPanelProduccion> BarberPanelProduccion(std::string_view barberID);

  // api/time_clock.h. A blank date leaves that end of the range open.
  Result<std::vector<TimeRecord>> HorarioRegistros(std::string_view from, std::string_view to);
  Result<std::string> HorarioExport(std::string_view from, std::string_view to);
  Result<> FicharEntrada();
  Result<> FicharSalida();

  // api/sales.h
  Result<std::vector<Denomination>> Denominations();
  Result<SaleResp, FalloPeticion> CrearVenta(std::span<const CartLine> lines, std::string_view paymentMethod,
                                             std::string_view customerID, double subtotal, double tax, double total,
                                             std::string_view customerName, std::string_view customerPhone);
  Result<SaleResp, FalloPeticion> CheckoutBarbero(const Json& body);  // its answer has no `CreatedAt`
  Result<std::vector<Sale>> Ventas(std::int64_t limit);
  Result<Sale> VentaDetalle(std::string_view id);
  Result<> DevolverVenta(std::string_view id, std::string_view reason);
  Result<RefundsResp> DevolucionesLista(std::int64_t page, std::int64_t limit);
  Result<DebtsResp> DeudasLista();
  Result<PaidDebtsResp> DeudasPagadas();
  Result<> PagarDeuda(std::string_view saleID, std::string_view paymentMethod);

  // api/invoices.h. A VeriFactu action is "record", "send" or "cancel".
  Result<FacturasResp> FacturasLista(std::int64_t page, std::int64_t limit);
  Result<Invoice> FacturaDetalle(std::string_view id);
  Result<Invoice> CrearFactura(const Json& body);
  Result<> ActualizarFactura(std::string_view id, const Json& body);
  Result<std::string> FacturaPDF(std::string_view id);
  Result<api::VerifactuResumen> VerifactuResumen(std::string_view id);
  Result<Json> VerifactuAccion(std::string_view id, std::string_view action);
  Result<std::string> VerifactuXML(std::string_view id);

  // api/stock.h
  Result<StockDash> StockDashboard();
  Result<std::vector<StockProducto>> ProductosStock();
  Result<> AjustarStock(std::string_view productID, double newStock);
  Result<productoCreado> CrearProducto(const Json& body);

  // api/purchases.h
  Result<ComprasResp> ComprasLista(std::int64_t page, std::int64_t limit);
  Result<PurchaseInvoice> CompraDetalle(std::string_view id);
  Result<> BorrarCompra(std::string_view id);
  Result<> CrearCompra(const Json& body);
  Result<std::string> CrearCompraID(const Json& body);  // the id is empty when the answer cannot be read

  // api/upload.h
  Result<facturaSubida> SubirFacturaCompra(std::string_view filePath);

  // api/loyalty.h
  Result<api::LoyaltyConfig> LoyaltyConfig();
  Result<api::LoyaltyStats> LoyaltyStats();
  Result<std::vector<LoyaltyCustomer>> LoyaltyCustomers();
  Result<std::vector<LoyaltyTx>> LoyaltyTransactions(std::int64_t limit);
  Result<> LoyaltyGuardarConfig(bool active, double pointsPerEuro, double eurosPerPoint, double minimumSpend);
  Result<> LoyaltyPuntos(std::string_view customerID, std::int64_t points, std::string_view description);
  Result<> LoyaltyCanjear(std::string_view customerID, std::int64_t points, std::string_view description);

  // api/admin.h
  Result<api::AdminLicense> AdminLicense();
  Result<> AdminGuardarSettings(const Json& settings);
  Result<LogoNegocio> DescargarLogoNegocio();
  Result<std::vector<AdminUser>> AdminUsuarios();
  Result<> AdminCrearUsuario(const Json& body);
  Result<> AdminActualizarUsuario(std::string_view id, const Json& body);
  Result<ActivityResp> AdminActividad(std::int64_t page, std::int64_t limit);
  Result<api::PrintConfig> PrintConfig();
  Result<> PrintGuardarConfig(std::string_view ip, std::int64_t port);
  Result<PrintStatus> PrintEstado();
  Result<> PrintProbar();
  Result<> PrintAbrirCajon();
  Result<std::vector<Promo>> Promos();
  Result<> CrearPromo(const Json& body);
  Result<> ActualizarPromo(std::string_view id, const Json& body);
  Result<> BorrarPromo(std::string_view id);

  // api/bot.h
  Result<api::BotConfig> BotConfig();
  Result<api::BotConfig> BotGuardarConfig(const Json& body);
  Result<WAStatus> BotWhatsappStatus();
  Result<> BotWhatsappConectar();
  Result<> BotWhatsappDesconectar();
  Result<> BotWhatsappBorrarSesion();
  Result<Json> BotWhatsappEnviarPrueba(std::string_view phone, std::string_view message);
  Result<std::vector<BotPrice>> BotPrecios();
  Result<> BotCrearPrecio(const Json& body);
  Result<> BotEditarPrecio(std::int64_t id, const Json& body);
  Result<> BotBorrarPrecio(std::int64_t id);
  Result<std::int64_t> BotSemillaPrecios();  // the number of rows added
  Result<BotAIUsage> BotAIUso();
  Result<> BotAIReset();
  Result<BotMessagesResp> BotMensajes(std::int64_t limit);
  Result<BotMsgStats> BotMensajesStats();
  Result<> BotBorrarChat();

  // api/web_design.h
  Result<WebDesign> WebDiseno();
  Result<> WebGuardarDiseno(const WebDesignData& design);

  // api/tenants.h
  Result<SuperAdminStats> SuperStats();
  Result<std::vector<Tenant>> SuperTenants();
  Result<> SuperCrearTenant(const Json& body);
  Result<> SuperActualizarTenant(std::string_view id, const Json& body);
  Result<> SuperBorrarTenant(std::string_view id);

private:
  // A request to the configured server, with the token when there is one.
  Result<platform::HttpRequest> newRequest(std::string_view method, std::string_view path,
                                           std::string_view accept) const;
  Result<> authorize(platform::HttpRequest& request) const;

  // A JSON request. Succeeds on any status below 300, whatever the answer holds.
  Result<platform::HttpResponse, FalloPeticion> exchange(std::string_view method, std::string_view path,
                                                         const Json* body);
  Result<> send(std::string_view method, std::string_view path, const Json& body);
  Result<> remove(std::string_view path);

  // The same, reading the answer. The templates are in api/requests.h.
  Result<Json> doJSON(std::string_view method, std::string_view path, const Json* body);
  Result<Json> doMap(std::string_view method, std::string_view path, const Json& body);
  // A POST that makes a record, and its answer decoded into `answer`.
  template <class Answer>
  Result<Answer, FalloPeticion> crear(std::string_view path, const Json& body, Answer answer = {});
  template <class Answer>
  Result<Answer> get(std::string_view path);
  template <class Answer>
  Result<Answer> ask(std::string_view method, std::string_view path, const Json& body);
  template <class Element>
  Result<std::vector<Element>> getLista(std::string_view path);

  Result<std::string> doBytes(std::string_view path);

  std::unique_ptr<platform::HttpClient> http_;
  mutable std::mutex tokenMutex_;
  std::string token_;
};

// Shared, because a background task keeps the client it started with.
std::shared_ptr<APIClient> nuevoCliente(std::string_view server);

}  // namespace api
