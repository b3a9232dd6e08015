// The documents a shop issues, and their records in VeriFactu, the tax agency's registry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "api/json.h"
#include "api/pagination.h"

inline namespace api {

struct InvoiceItem {
  std::string ID;
  std::string Description;
  double Quantity = 0;
  double UnitPrice = 0;  // before VAT
  double Tax = 0;        // percentage
  double Total = 0;
};

struct Invoice {
  std::string ID;
  std::string InvoiceNumber;
  std::string InvoiceType;
  std::string CustomerID;
  std::string CustomerName;
  std::string CustomerNIF;
  std::string CustomerAddress;
  double Subtotal = 0;
  double Tax = 0;  // amount
  double Total = 0;
  std::string Status;
  std::string Notes;
  std::string Terms;
  std::string DueDate;
  std::string PaidAt;
  std::string CreatedAt;
  std::string VerifactuStatus;
  bool VerifactuSent = false;
  std::string VerifactuHash;
  std::string VerifactuQR;
  std::string VerifactuCSV;
  std::string VerifactuSentAt;
  std::string VerifactuError;
  std::string CustomerRef;         // the name in the customer's record
  std::vector<InvoiceItem> Items;  // only `FacturaDetalle` fills them

  std::string numero() const;
  std::string cliente() const;
  std::string tipo() const;  // in lower case; "factura" for a plain invoice
  std::string tipoTexto() const;
  bool enviado() const { return VerifactuSent; }
  std::string fecha() const;  // YYYY-MM-DD, or ""
};

struct FacturasResp {
  std::vector<Invoice> Data;
  Paginacion Pagination;
};

struct VerifactuRegistro {
  std::string ID;
  std::string Tipo;
  std::string Estado;
  std::string Huella;
  std::string HuellaAnterior;
  std::string FechaExpedicion;
  std::string CSV;
  std::string EnviadoAt;
  double ImporteTotal = 0;
};

struct VerifactuResumen {
  std::string InvoiceID;
  std::string InvoiceNumber;
  double Total = 0;
  std::string Status;
  std::string VerifactuStatus;
  bool VerifactuSent = false;
  std::string Huella;
  std::string QRURL;
  std::string CSV;
  std::string EnviadoAt;
  Json Error;  // a text, an object or null
  std::string Modo;
  std::string Entorno;
  std::vector<VerifactuRegistro> Registros;

  std::string textoError() const;  // `Error` for people; "" when there is none
};

// "Presupuesto", "Albarán"...; "Factura" for a type it does not know.
std::string tipoFacturaTexto(std::string_view type);

}  // namespace api
