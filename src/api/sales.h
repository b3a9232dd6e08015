// Selling, and what is left of it: stored sales, returns and debts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/pagination.h"

inline namespace api {

// A note or coin of the cash counter.
struct Denomination {
  double Value = 0;
  std::string Label;
  std::string Type;  // "bill", "coin" or "cent"
};

// One line of a sale being made: a service or a product.
struct CartLine {
  std::string ServiceID;
  std::string ProductID;
  std::string Descripcion;
  double Cantidad = 0;
  double PrecioUnit = 0;  // VAT included
  double Tax = 0;         // percentage

  double Total() const;
};

// A sale just made.
struct SaleResp {
  std::string ID;
  std::string SaleNumber;
  double Subtotal = 0;
  double Tax = 0;  // amount
  double Total = 0;
  std::string PaymentMeth;
  std::string CreatedAt;
};

struct SaleItemRow {
  std::string ID;
  std::string SaleID;
  std::string ProductID;  // empty for a service
  std::string Description;
  double Quantity = 0;
  double UnitPrice = 0;  // VAT included
  double Tax = 0;        // percentage
  double Total = 0;

  double importe() const;  // `Total`, or worked out when the service left it at 0
};

struct Sale {
  std::string ID;
  std::string CustomerID;
  std::string InvoiceID;
  std::string InvoiceNumber;
  std::string SaleNumber;
  std::string RepairID;
  std::string SaleType;
  double Subtotal = 0;
  double Tax = 0;  // amount
  double Total = 0;
  std::string PaymentMethod;
  std::string Status;
  std::string RefundedAt;
  std::string RefundReason;
  std::string CreatedAt;
  std::string BarberID;
  std::string Source;
  std::string CustomerName;
  std::string CustomerPhone;
  std::string RepairTicket;
  std::string RepairDevice;
  std::string RepairBrand;
  std::string RepairModel;
  std::int64_t ItemsCount = 0;
  std::vector<SaleItemRow> Items;  // only `VentaDetalle` fills them

  std::string numero() const;
  std::string cliente() const;
  std::string fecha() const;  // YYYY-MM-DD, or ""
  bool completada() const;
  bool devuelta() const;
  bool esReparacion() const;
  bool esServicio() const;
  std::string tipoTexto() const;
  std::string dispositivo() const;
};

struct RefundStats {
  double Total = 0;
  std::int64_t Count = 0;
  double Today = 0;
  std::int64_t TodayCount = 0;
};

struct RefundsResp {
  std::vector<Sale> Data;
  Paginacion Pagination;
  RefundStats Stats;
};

struct DebtCliente {
  std::string CustomerID;
  std::string CustomerName;
  std::string CustomerPhone;
  std::string CustomerEmail;
  double TotalDebt = 0;
  std::int64_t Count = 0;
  std::vector<Sale> Sales;
};

struct DebtsResp {
  std::vector<Sale> Debts;
  std::vector<DebtCliente> ByCustomer;
  double TotalDebt = 0;
  std::int64_t TotalCount = 0;
};

struct DebtPago {
  std::string ID;
  std::string SaleID;
  std::string PaymentMethod;
  std::string PaidBy;
  std::string PaidAt;
  std::string SaleNumber;
  double Total = 0;
  std::string CustomerName;
  std::string PaidByName;
};

struct PaidDebtsResp {
  std::vector<DebtPago> Payments;
  double TotalPaid = 0;
  std::int64_t TotalCount = 0;
};

}  // namespace api
