// The shop's business data and branding, which live in its settings object.
#include <fmt/core.h>

#include "admin/shop.h"
#include "api/display.h"
#include "app/dialogs.h"
#include "base/text.h"
#include "ui/kit.h"

namespace admin {
namespace {

constexpr const char* businessTitle = "Datos de la Empresa";
constexpr const char* brandingTitle = "Personalización";
constexpr const char* brandNameLabel = "Nombre de marca en la barra lateral";
constexpr const char* usualOpening = "09:00";
constexpr const char* usualClosing = "20:00";
constexpr const char* usualColor = "#0071E3";

std::string ajuste(const Json& settings, std::string_view key, std::string_view fallback = "") {
  return orElse(mapaTexto(settings, key), fallback);
}

std::string nif(const Json& settings) {
  return ajuste(settings, "cif", ajuste(settings, "nif"));
}

std::string apertura(const Json& settings) {
  return ajuste(settings.get("business_hours"), "open", usualOpening);
}

std::string cierre(const Json& settings) {
  return ajuste(settings.get("business_hours"), "close", usualClosing);
}

// The settings are saved whole, so they are read afresh first: other screens and terminals keep theirs there too.
void guardarAjustes(App& a, void (*apply)(const App&, Json& settings), std::string notice) {
  const auto fresh = a.cliente->AdminLicense();
  if (!fresh) return v10Error(a, fresh.error());
  Json settings = fresh->AdminSettings();
  apply(a, settings);
  v10Terminar(a, a.cliente->AdminGuardarSettings(settings), admCargar, std::move(notice));
}

void aplicarEmpresa(const App& a, Json& settings) {
  settings["cif"] = v10Valor(a, "cif");
  settings["address"] = v10Valor(a, "direccion");
  settings["phone"] = v10Valor(a, "telefono");
  settings["web"] = v10Valor(a, "web");
  settings["business_hours"]["open"] = orElse(v10Valor(a, "apertura"), usualOpening);
  settings["business_hours"]["close"] = orElse(v10Valor(a, "cierre"), usualClosing);
}

void admFormEmpresa(App& a) {
  const adminState& s = *a.ui.adm;
  v10Formulario(a, {
                       .titulo = businessTitle,
                       .icono = "administracion",
                       .campos = {{"nombre", "Nombre empresa", TipoCampo::fijo},
                                  {"email", "Email", TipoCampo::fijo},
                                  {"cif", "NIF / CIF", TipoCampo::texto, Ancho::media, "12345678Z"},
                                  {"telefono", "Teléfono", TipoCampo::texto, Ancho::media, "600 000 000"},
                                  {"direccion", "Dirección", TipoCampo::texto, Ancho::fila, "Calle, número, ciudad"},
                                  {"web", "Web", TipoCampo::texto, Ancho::media, "https://…"},
                                  {"apertura", "Horario web · apertura", TipoCampo::texto, Ancho::media, usualOpening},
                                  {"cierre", "Horario web · cierre", TipoCampo::texto, Ancho::media, usualClosing}},
                       .vals = {{"nombre", s.lic.Name},
                                {"email", s.lic.Email},
                                {"cif", nif(s.settings)},
                                {"telefono", ajuste(s.settings, "phone")},
                                {"direccion", ajuste(s.settings, "address")},
                                {"web", ajuste(s.settings, "web")},
                                {"apertura", apertura(s.settings)},
                                {"cierre", cierre(s.settings)}},
                       .ancho = 640,
                       .alGuardar = [&a] { guardarAjustes(a, aplicarEmpresa, "Datos de la empresa guardados."); },
                   });
}

void aplicarMarca(const App& a, Json& settings) {
  settings["theme"] = v10Valor(a, "tema");
  settings["brand_color"] = v10Valor(a, "color");
  settings["brand_name"] = v10Valor(a, "marca");
}

void admFormPersonalizar(App& a) {
  const Json& settings = a.ui.adm->settings;
  v10Formulario(a, {
                       .titulo = brandingTitle,
                       .icono = "web",
                       .campos = {{"tema",
                                   "Tema de la interfaz",
                                   TipoCampo::select,
                                   Ancho::media,
                                   "",
                                   {{"light", "Claro"}, {"dark", "Oscuro"}}},
                                  {"color", "Color de marca (#RRGGBB)", TipoCampo::texto, Ancho::media, usualColor},
                                  {"marca", brandNameLabel, TipoCampo::texto, Ancho::fila, "Quantelo TPV"}},
                       .vals = {{"tema", ajuste(settings, "theme", "light")},
                                {"color", ajuste(settings, "brand_color", usualColor)},
                                {"marca", ajuste(settings, "brand_name")}},
                       .alGuardar = [&a] { guardarAjustes(a, aplicarMarca, "Personalización guardada."); },
                   });
}

std::string paisYDivisa(const CountryInfo& country) {
  if (country.CurrencyCode.empty()) return guion(country.CountryName);
  return fmt::format("{} · {} ({})", guion(country.CountryName), country.CurrencyCode, country.CurrencySymbol);
}

}  // namespace

bool clickAdmNegocio(App& a, const Pulsacion& p) {
  if (p.id == "adm-empresa-editar") {
    admFormEmpresa(a);
  } else if (p.id == "adm-pers-editar") {
    admFormPersonalizar(a);
  } else {
    return false;
  }
  return true;
}

int admAltoEmpresa(const adminState&) {
  return 402;
}

void admPintarEmpresa(Lienzo& c, const adminState& s, Rect page) {
  const Rect body = tarjetaTitulada(c, page, "administracion", businessTitle);
  rejillaDatos(c, body,
               {
                   {"Nombre empresa", s.lic.Name},
                   {"NIF / CIF", nif(s.settings)},
                   {"Dirección", ajuste(s.settings, "address"), Ancho::fila},
                   {"Teléfono", ajuste(s.settings, "phone")},
                   {"Email", s.lic.Email},
                   {"Web", ajuste(s.settings, "web")},
                   {"Horario web", apertura(s.settings) + " – " + cierre(s.settings)},
                   {"País / Divisa", paisYDivisa(s.lic.Country)},
                   {"Logo", ajuste(s.settings, "logo_url")},
               });
  botonPrimarioIcono(c, "adm-empresa-editar", body.at(18, 278, 170, 34), "Editar datos", "lapiz");
  notaTarjeta(c, body, 320,
              "Nombre y email se leen de la ficha del negocio; la API guarda los ajustes (NIF, dirección, teléfono, "
              "web y horario).");
}

int admAltoPersonalizar(const adminState&) {
  return 298;
}

void admPintarPersonalizar(Lienzo& c, const adminState& s, Rect page) {
  const Rect body = tarjetaTitulada(c, page, "web", brandingTitle);
  const std::string brandColor = ajuste(s.settings, "brand_color", usualColor);
  rejillaDatos(c, body,
               {
                   {"Tema de la interfaz", ajuste(s.settings, "theme") == "dark" ? "Oscuro" : "Claro"},
                   {"Color de marca", brandColor},
                   {brandNameLabel, ajuste(s.settings, "brand_name", "Quantelo TPV (por defecto)"), Ancho::fila},
                   {"Logo personalizado", ajuste(s.settings, "logo_url", "Sin logo"), Ancho::fila},
               });
  const Rect swatch = body.at(2 * anchoColumnaDatos(body) - 4, 28, 26, 26);
  elipse(c, swatch, hexSeguro(brandColor, color::accent));
  aro(c, swatch, color::inputBorder, 1);
  botonPrimarioIcono(c, "adm-pers-editar", body.at(18, 174, 210, 34), "Editar personalización", "lapiz");
  notaTarjeta(
      c, body, 216,
      "El tema (claro/oscuro) y el color de marca se aplican a la web; la app nativa mantiene su paleta clara.");
}

}  // namespace admin
