#include "api/sales.h"

#include "api/display.h"
#include "api/requests.h"
#include "base/money.h"
#include "base/text.h"

inline namespace api {

void fields(auto& f, Denomination& d) {
  f("value", d.Value);
  f("label", d.Label);
  f("type", d.Type);
}

void fields(auto& f, SaleItemRow& r) {
  f("id", r.ID);
  f("sale_id", r.SaleID);
  f("product_id", r.ProductID);
  f("description", r.Description);
  f("quantity", r.Quantity);
  f("unit_price", r.UnitPrice);
  f("tax", r.Tax);
  f("total", r.Total);
}

void fields(auto& f, Sale& s) {
  f("id", s.ID);
  f("customer_id", s.CustomerID);
  f("invoice_id", s.InvoiceID);
  f("invoice_number", s.InvoiceNumber);
  f("sale_number", s.SaleNumber);
  f("repair_id", s.RepairID);
  f("sale_type", s.SaleType);
  f("subtotal", s.Subtotal);
  f("tax", s.Tax);
  f("total", s.Total);
  f("payment_method", s.PaymentMethod);
  f("status", s.Status);
  f("refunded_at", s.RefundedAt);
  f("refund_reason", s.RefundReason);
  f("created_at", s.CreatedAt);
  f("barber_id", s.BarberID);
  f("source", s.Source);
  f("customer_name", s.CustomerName);
  f("customer_phone", s.CustomerPhone);
  f("repair_ticket", s.RepairTicket);
  f("repair_device", s.RepairDevice);
  f("repair_brand", s.RepairBrand);
  f("repair_model", s.RepairModel);
  f("items_count", s.ItemsCount);
  f("items", s.Items);
}

void fields(auto& f, RefundStats& s) {
  f("total", s.Total);
  f("count", s.Count);
  f("today", s.Today);
  f("today_count", s.TodayCount);
}

void fields(auto& f, RefundsResp& r) {
  f("data", r.Data);
  f("pagination", r.Pagination);
  f("stats", r.Stats);
}

void fields(auto& f, DebtCliente& d) {
  f("customer_id", d.CustomerID);
  f("customer_name", d.CustomerName);
  f("customer_phone", d.CustomerPhone);
  f("customer_email", d.CustomerEmail);
  f("total_debt", d.TotalDebt);
  f("count", d.Count);
  f("sales", d.Sales);
}

void fields(auto& f, DebtsResp& r) {
  f("debts", r.Debts);
  f("by_customer", r.ByCustomer);
  f("total_debt", r.TotalDebt);
  f("total_count", r.TotalCount);
}

void fields(auto& f, DebtPago& p) {
  f("id", p.ID);
  f("sale_id", p.SaleID);
  f("payment_method", p.PaymentMethod);
  f("paid_by", p.PaidBy);
  f("paid_at", p.PaidAt);
  f("sale_number", p.SaleNumber);
  f("total", p.Total);
  f("customer_name", p.CustomerName);
  f("paid_by_name", p.PaidByName);
}

void fields(auto& f, PaidDebtsResp& r) {
  f("payments", r.Payments);
  f("total_paid", r.TotalPaid);
  f("total_count", r.TotalCount);
}

namespace {

// A barber's checkout answers like a sale, but without the time.
struct CheckoutResp {
  SaleResp& sale;
};

void fields(auto& f, CheckoutResp& r) {
  f("id", r.sale.ID);
  f("sale_number", r.sale.SaleNumber);
  f("subtotal", r.sale.Subtotal);
  f("tax", r.sale.Tax);
  f("total", r.sale.Total);
  f("payment_method", r.sale.PaymentMeth);
}

struct DebtPaymentResp {
  std::optional<bool> Success;
  std::string Message;
  std::string Error;
};

void fields(auto& f, DebtPaymentResp& r) {
  f("success", r.Success);
  f("message", r.Message);
  f("error", r.Error);
}

void addUnlessEmpty(Json& object, std::string_view key, std::string_view text) {
  if (!text.empty()) object[key] = text;
}

Json saleItem(const CartLine& line) {
  Json item = Json::object({{"description", line.Descripcion},
                            {"quantity", line.Cantidad},
                            {"unit_price", line.PrecioUnit},
                            {"tax", line.Tax},
                            {"total", line.Total()}});
  addUnlessEmpty(item, "product_id", line.ProductID);
  return item;
}

}  // namespace

void fields(auto& f, SaleResp& s) {
  CheckoutResp shared{s};
  fields(f, shared);
  f("created_at", s.CreatedAt);
}

double CartLine::Total() const {
  return round2(Cantidad * PrecioUnit);
}

double SaleItemRow::importe() const {
  return Total != 0 ? Total : round2(Quantity * UnitPrice);
}

std::string Sale::numero() const {
  return orElse(SaleNumber, guion(ID));
}

std::string Sale::cliente() const {
  return orElse(CustomerName, "Consumidor Final");
}

std::string Sale::fecha() const {
  return fechaDeISO(CreatedAt);
}

bool Sale::completada() const {
  return trim(Status) == "completed";
}

bool Sale::devuelta() const {
  return trim(Status) == "refunded";
}

bool Sale::esReparacion() const {
  return normalized(SaleType) == "repair" || !isBlank(RepairID);
}

bool Sale::esServicio() const {
  return normalized(SaleType) == "service";
}

std::string Sale::tipoTexto() const {
  if (esReparacion()) return "Reparación";
  return esServicio() ? "Servicio" : "Producto";
}

std::string Sale::dispositivo() const {
  std::vector<std::string> pieces{trimmed(RepairDevice), trimmed(RepairBrand), trimmed(RepairModel)};
  std::erase(pieces, "");
  return join(pieces, " ");
}

Result<std::vector<Denomination>> APIClient::Denominations() {
  return decodeAnswerListIn<Denomination>(doJSON("GET", "/api/cash/denominations", nullptr), "denominations");
}

Result<SaleResp, FalloPeticion> APIClient::CrearVenta(std::span<const CartLine> lines, std::string_view paymentMethod,
                                                      std::string_view customerID, double subtotal, double tax,
                                                      double total, std::string_view customerName,
                                                      std::string_view customerPhone) {
  Json body = Json::object({{"items", Json::array()},
                            {"payment_method", paymentMethod},
                            {"subtotal", subtotal},
                            {"tax", tax},
                            {"total", total}});
  for (const CartLine& line : lines) body["items"].push_back(saleItem(line));
  addUnlessEmpty(body, "customer_id", customerID);
  addUnlessEmpty(body, "customer_name", customerName);
  addUnlessEmpty(body, "customer_phone", customerPhone);
  return crear<SaleResp>("/api/sales", body);
}

Result<SaleResp, FalloPeticion> APIClient::CheckoutBarbero(const Json& body) {
  SaleResp sale;
  if (const auto made = crear("/api/barber-panel/checkout", body, CheckoutResp{sale}); !made) {
    return std::unexpected(made.error());
  }
  return sale;
}

Result<std::vector<Sale>> APIClient::Ventas(std::int64_t limit) {
  return getLista<Sale>("/api/sales?limit=" + positiveOr(limit, 200));
}

Result<Sale> APIClient::VentaDetalle(std::string_view id) {
  return get<Sale>("/api/sales/" + pathSegment(id));
}

Result<> APIClient::DevolverVenta(std::string_view id, std::string_view reason) {
  return send("POST", "/api/sales/" + pathSegment(id) + "/refund", Json::object({{"reason", reason}}));
}

Result<RefundsResp> APIClient::DevolucionesLista(std::int64_t page, std::int64_t limit) {
  return get<RefundsResp>("/api/sales/refunds/list" + pageQuery(page, limit, 15));
}

Result<DebtsResp> APIClient::DeudasLista() {
  return get<DebtsResp>("/api/sales/debts/list");
}

Result<PaidDebtsResp> APIClient::DeudasPagadas() {
  return get<PaidDebtsResp>("/api/sales/debts/paid");
}

// The service may refuse the payment inside a successful answer.
Result<> APIClient::PagarDeuda(std::string_view saleID, std::string_view paymentMethod) {
  const auto payment = ask<DebtPaymentResp>("POST", "/api/sales/debts/pay/" + pathSegment(saleID),
                                            Json::object({{"payment_method", paymentMethod}}));
  if (!payment) return fail(payment.error());
  if (payment->Success.value_or(payment->Error.empty())) return {};
  if (!payment->Error.empty()) return fail(payment->Error);
  return fail(orElse(payment->Message, "No se pudo cobrar la deuda."));
}

}  // namespace api
