// Sending a supplier's invoice file to the service, which reads it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline namespace api {

struct facturaItemParseado {
  std::string Description;
  double Quantity = 0;
  double UnitPrice = 0;
  double Tax = 0;
  double Total = 0;
};

// What the service recognised in the file.
struct facturaParsed {
  std::string SupplierName;
  std::string SupplierNIF;
  std::string InvoiceNumber;
  std::string InvoiceDate;
  double Subtotal = 0;
  double Tax = 0;
  double Total = 0;
  std::vector<facturaItemParseado> Items;
};

struct facturaSubida {
  std::string FileURL;
  std::string RawText;
  facturaParsed Parsed;
};

// The media type under which a file of that name is sent.
std::string tipoMimeFactura(std::string_view fileName);

// The message of an upload that the service refused.
std::string apiErrorTexto(int status, std::string_view body, std::string_view statusText);

}  // namespace api
