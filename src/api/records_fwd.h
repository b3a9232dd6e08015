// The names of the service's records, for headers that only mention them.
#pragma once

inline namespace api {

struct ActivityResp;
struct Addon;
struct AdminLicense;
struct AdminUser;
struct Appointment;
struct Barber;
struct BarberPanelMe;
struct BarberPanelProduccion;
struct BotAIUsage;
struct BotConfig;
struct BotMessagesResp;
struct BotMsgStats;
struct BotPrice;
struct CartLine;
struct ComprasResp;
struct Customer;
struct DashboardStats;
struct DebtsResp;
struct Denomination;
struct FacturasResp;
struct facturaSubida;
struct Invoice;
struct LoginResp;
struct LogoNegocio;
struct LoyaltyConfig;
struct LoyaltyCustomer;
struct LoyaltyStats;
struct LoyaltyTx;
struct PaidDebtsResp;
struct PrintConfig;
struct PrintStatus;
struct Product;
struct productoCreado;
struct Promo;
struct PurchaseInvoice;
struct RefundsResp;
struct Sale;
struct SaleResp;
struct Service;
struct StockDash;
struct StockProducto;
struct SuperAdminStats;
struct Tenant;
struct TimeRecord;
struct User;
struct VerifactuResumen;
struct WAStatus;
struct WebDesign;
struct WebDesignData;

}  // namespace api
