// Products as the stock screen and the import of supplier invoices see them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline namespace api {

struct StockProducto {
  std::string ID;
  std::string Name;
  std::string SKU;
  std::string Description;
  std::string CategoryName;
  double Stock = 0;
  double MinStock = 0;  // 0 for none
  double MaxStock = 0;
  double SellingPrice = 0;
  double PurchasePrice = 0;
  double Tax = 0;  // percentage
  std::string Location;
  bool IsActive = false;
  bool IsService = false;

  bool bajoStock() const { return MinStock > 0 && Stock <= MinStock; }
  bool sinStock() const { return Stock <= 0; }
};

struct StockVendido {
  std::string ID;
  std::string Name;
  double TotalSold = 0;  // units
};

struct StockDash {
  std::int64_t TotalProducts = 0;
  std::int64_t LowStockCount = 0;
  std::int64_t OutOfStockCount = 0;
  double TotalValueCost = 0;
  double TotalValueSale = 0;
  std::vector<StockProducto> LowStockProducts;
  std::vector<StockVendido> TopSelling;
  std::int64_t TotalCustomers = 0;
};

struct productoCreado {
  std::string ID;
  std::string Name;
  std::string SKU;
  double Stock = 0;
  double PurchasePrice = 0;
  double SellingPrice = 0;
  double Tax = 0;
};

}  // namespace api
