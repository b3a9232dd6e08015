// The invoices a shop gets from its suppliers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/pagination.h"

inline namespace api {

struct PurchaseItem {
  std::string ID;
  std::string PurchaseInvoiceID;
  std::string ProductID;
  std::string Description;
  double Quantity = 0;
  double UnitPrice = 0;
  double Tax = 0;  // percentage
  double Total = 0;
  bool AddToStock = false;
  std::string ProductName;
  std::string ProductSKU;
};

struct PurchaseInvoice {
  std::string ID;
  std::string SupplierName;
  std::string SupplierNIF;
  std::string InvoiceNumber;
  std::string InvoiceDate;
  double Subtotal = 0;
  double Tax = 0;  // amount
  double Total = 0;
  std::string Notes;
  std::string Status;  // "pending", "cancelled" or "completed"
  std::string FileURL;
  std::string CreatedAt;
  std::string UpdatedAt;
  std::int64_t ItemCount = 0;
  std::vector<PurchaseItem> Items;  // only `CompraDetalle` fills them
};

struct ComprasResp {
  std::vector<PurchaseInvoice> Data;
  Paginacion Pagination;
};

}  // namespace api
