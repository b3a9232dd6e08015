/*
 * Holds the constant descriptions of the four kinds: form fields, table columns, texts and sizes,
 * joined in one Ficha each. The entries keep spans over the arrays above them, which last as long
 * as the program. The two lookups return references to these shared entries, found by enum value
 * or by route, so callers copy nothing.
 */
#include "catalog/kinds.h"

namespace catalog {
namespace {

using enum Ancho;

// Each kind's form starts with the key "name", which is also the field that catModal focuses by
// default.
constexpr catDef camposServicio[] = {
    {"name", "Nombre *", TipoCampo::texto, fila, "", 80},
    {"description", "Descripción", TipoCampo::texto, fila, "", 140},
    {"category", "Categoría", TipoCampo::select},
    {"duration_min", "Duración (min)", TipoCampo::entero, media, "30", 4},
    {"price", "Precio (€)", TipoCampo::decimal, media, "0", 8},
    {"tax", "IVA (%)", TipoCampo::decimal, media, "21", 5},
    {"color", "Color", TipoCampo::color, fila},
    {"activo", "Servicio activo", TipoCampo::interruptor, fila},
};

constexpr catDef camposAdicional[] = {
    {"name", "Nombre *", TipoCampo::texto, fila, "Ej: Mascarilla, Cera, Aceite…", 80},
    {"service_id", "Servicio", TipoCampo::select, fila},
    {"price", "Precio (€)", TipoCampo::decimal, media, "0", 8},
    {"activo", "Adicional activo", TipoCampo::interruptor},
};

constexpr catDef camposBarbero[] = {
    {"name", "Nombre *", TipoCampo::texto, fila, "", 80},
    {"specialty", "Especialidad", TipoCampo::texto, media, "Corte, barba, color…", 60},
    {"phone", "Teléfono", TipoCampo::texto, media, "", 30},
    {"email", "Email", TipoCampo::texto, fila, "", 100},
    {"color", "Color de agenda", TipoCampo::color, fila},
    {"activo", "Barbero activo", TipoCampo::interruptor, fila},
};

// Customers have no "activo" switch, and their table has no state column to match.
constexpr catDef camposCliente[] = {
    {"name", "Nombre *", TipoCampo::texto, fila, "", 100},
    {"email", "Email", TipoCampo::texto, media, "", 100},
    {"phone", "Teléfono", TipoCampo::texto, media, "600 000 000", 30},
    {"phone2", "Teléfono 2", TipoCampo::texto, media, "", 30},
    {"nif", "NIF / CIF", TipoCampo::texto, media, "", 24},
    {"city", "Ciudad", TipoCampo::texto, media, "", 60},
    {"address", "Dirección", TipoCampo::texto, media, "", 140},
    {"notes", "Notas", TipoCampo::texto, fila, "", 200},
};

// Shared by several tables, so a new width here changes each table that uses the column.
constexpr catColumna estado{"Estado", 112};
constexpr catColumna precio{"Precio", 136};
// catAccionesFila starts its buttons 74 from the right edge, so this column can't be narrower than
// that.
constexpr catColumna botones{"", 92};

// paintCeldas addresses columns by position, and paintGrupo puts the buttons in the last one, so
// botones has to stay at the end.
constexpr catColumna columnasServicio[] = {{"Servicio", 0, 1}, {"Duración", 104}, precio, estado, botones};
constexpr catColumna columnasAdicional[] = {{"Adicional", 0, 1}, {"Servicio", 0, 1}, precio, estado, botones};
constexpr catColumna columnasBarbero[] = {
    {"Barbero", 0, 1}, {"Especialidad", 220}, {"Teléfono", 132}, {"Email", 0, 1}, estado, botones};
constexpr catColumna columnasCliente[] = {{"Nombre", 0, 1}, {"Email", 0, 1}, {"Teléfono", 150}, botones};

// The services come first because fichaDeRuta falls back to the first entry. They also set a
// taller row for their two-line cells, while the other kinds keep the default of 52.
constexpr Ficha fichas[] = {
    {
        .tipo = Tipo::servicios,
        .ruta = "services",
        .nombre = "Servicio",
        .titulo = "Servicios",
        .icono = "servicios",
        .iconoModal = "servicios",
        .vacio = "No hay servicios. Crea el primero.",
        .campos = camposServicio,
        .columnas = columnasServicio,
        .altoFila = 58,
    },
    {
        .tipo = Tipo::adicionales,
        .ruta = "service-addons",
        .nombre = "Adicional",
        .titulo = "Adicionales de servicios",
        .icono = "adicionales",
        .iconoModal = "adicionales",
        .vacio = "No hay adicionales. Ej: mascarilla, cera, aceite…",
        .campos = camposAdicional,
        .columnas = columnasAdicional,
    },
    {
        .tipo = Tipo::barberos,
        .ruta = "barbers",
        .nombre = "Barbero",
        .titulo = "Barberos",
        .icono = "barberos",
        .iconoModal = "barberos",
        .vacio = "No hay barberos. Crea el primero.",
        .campos = camposBarbero,
        .columnas = columnasBarbero,
    },
    {
        .tipo = Tipo::clientes,
        .ruta = "customers",
        .nombre = "Cliente",
        .titulo = "Clientes",
        .icono = "clientes",
        .iconoModal = "usuario",
        .vacio = "No hay clientes. Crea el primero.",
        .campos = camposCliente,
        .columnas = columnasCliente,
        .anchoModal = 620,
    },
};

}  // namespace

// The result of the search is used unchecked, which holds because each Tipo has an entry. A new
// Tipo needs one too.
const Ficha& fichaDe(Tipo tipo) {
  return *std::ranges::find(fichas, tipo, &Ficha::tipo);
}

// The route has to match exactly; one that isn't in the table gives the services.
const Ficha& fichaDeRuta(std::string_view route) {
  const Ficha* kind = std::ranges::find(fichas, route, &Ficha::ruta);
  return kind != std::end(fichas) ? *kind : fichas[0];
}

}  // namespace catalog
