// Cards and the small read-only pieces that go in them.
#pragma once

#include <optional>
#include <string>

#include "ui/draw.h"
#include "ui/fields.h"

void tarjeta(Lienzo& c, Rect rect, int radius = 16);

// The title row of a card. Answers the top of the card's body.
int titularTarjeta(Lienzo& c, Rect card, std::string_view icon, std::string_view title,
                   Color iconColor = color::accent);

inline constexpr int altoTitular = 50;

// A card and its title row. Answers the rectangle of its body.
Rect tarjetaTitulada(Lienzo& c, Rect card, std::string_view icon, std::string_view title,
                     Color iconColor = color::accent);

// The tile of a KPI card and the icon on it.
struct Tono {
  Color fondo;
  Color icono;
};

namespace tono {
inline constexpr Tono verde{color::emerald100, color::emerald600};
inline constexpr Tono azul{color::blue100, color::blue600};
inline constexpr Tono violeta{color::violet100, color::violet};
inline constexpr Tono ambar{color::amber100, color::amber600};
}  // namespace tono

struct kpiDatos {
  std::string id;  // its zone; empty when it cannot be pressed
  std::string etiqueta;
  std::string valor;
  std::string sub;
  std::string_view icono;
  Tono tono;
  Color colorValor = color::text;
  std::optional<Color> colorBarra;  // a bar along the left edge
  bool centrado = false;
};

inline constexpr int altoKpi = 150;

void kpiTarjeta(Lienzo& c, Rect card, const kpiDatos& kpi);

// Equal cards, 16 pixels apart, across the width of `row` from its top.
void filaKpis(Lienzo& c, Rect row, std::initializer_list<kpiDatos> kpis);

// Says that a list is empty; with a button id, offers a way to fill it.
void vacioTarjeta(Lienzo& c, Rect card, std::string_view icon, std::string_view message, std::string_view buttonId = {},
                  std::string_view buttonLabel = {});

// A failed load and its "Reintentar" button, along the top of `area`.
inline constexpr int altoAvisoError = 156;
void avisoError(Lienzo& c, Rect area, std::string_view error, std::string_view retryId);

// A small label over a value.
void datoCampo(Lienzo& c, Point at, int width, std::string_view label, std::string_view value);

struct Dato {
  std::string_view etiqueta;
  std::string valor;
  Ancho ancho = Ancho::media;
};

// Labelled values in two columns, from the top of a card's body.
void rejillaDatos(Lienzo& c, Rect body, const std::vector<Dato>& values);
int anchoColumnaDatos(Rect body);

// A small grey line across a card's body.
void notaTarjeta(Lienzo& c, Rect body, int top, std::string_view text);

// A bold white text on a shape with round ends.
void pastilla(Lienzo& c, Rect rect, std::string_view text, int px, Color color);

// The usual one, as wide as its text needs. Answers that width.
int catInsignia(Lienzo& c, Point at, std::string_view text, Color color);

// "Activo" or "Inactivo".
void catEstado(Lienzo& c, Point at, bool active);

void catPunto(Lienzo& c, Point at, Color color);

// The text and the colour that stand for a key of the service.
struct Etiqueta {
  std::string texto;
  Color color;
};

// An unknown payment method is shown as it came, in grey.
Etiqueta pagoVentaDef(std::string_view key);
