// A supplier's invoice as the user reviews it. Every field holds the text on screen; numbers are read when used.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "api/stock.h"
#include "api/upload.h"
#include "base/result.h"

namespace billing {

inline constexpr double ivaGeneral = 21;

struct v12Linea {
  std::string desc;
  std::string prodID;  // empty when saving will create the product
  std::string cant = "1";
  std::string precio = "0";  // of one unit, before VAT
  std::string iva = "21";    // percentage
  std::string venta;         // the sale price of a new product
  bool stock = true;         // the quantity goes into stock

  // A line without a description is shown, but neither added up, checked nor saved.
  bool cuenta() const;

  // What is blank, unreadable or out of range takes its default.
  double cantidad() const;
  double precioUnidad() const;
  double tipoIva() const;
};

struct v12Borrador {
  std::string supplier;
  std::string nif;
  std::string numero;
  std::string fecha;
  std::string base;
  std::string iva;  // amount
  std::string total;
  std::string notas;
  std::vector<v12Linea> lineas;
};

struct v12Importes {
  double base = 0;
  double iva = 0;
  double total = 0;
};

// Whether the service recognised nothing at all.
bool v12ParsedVacio(const facturaParsed& reading);

v12Borrador v12Rellenar(const facturaParsed& reading, std::span<const StockProducto> products);

// A date in any usual order and punctuation as YYYY-MM-DD; empty when it is no date with a four-digit year.
std::string v12FechaNorm(std::string_view text);

// The id of the product that a description names, or empty.
std::string v12ProductoPorDesc(std::string_view description, std::span<const StockProducto> products);

double v12Num(std::string_view text, double fallback);

// The sale price proposed for a new product.
double v12PrecioVenta(double purchasePrice);

double v12ImporteLinea(const v12Linea& line);
v12Importes v12TotalesLineas(std::span<const v12Linea> lines);
void v12PonerImportes(v12Borrador& draft, v12Importes amounts);

// Checks the lines, the date and the amounts, and answers the amounts to book, in cents.
Result<v12Importes> v12Comprobar(const v12Borrador& draft);

}  // namespace billing
