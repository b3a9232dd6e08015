// Paints every widget, icon and flag of the kit into a PNG, to compare the two systems: sheet FILE [DPI] [QR_TEXT]
#include <fmt/core.h>

#include <cstdlib>
#include <set>

#include "base/numbers.h"
#include "base/qr.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "ui/glyphs.h"
#include "ui/kit.h"

namespace {

// Positions below are fixed numbers within this size; the dpi goes to the canvas separately and
// moves nothing in the layout.
constexpr Size sheetSize{1000, 860};

// The set drops repeated keys and sorts them, so an icon keeps its place from one run to the next
// as long as the keys are the same.
void paintIcons(Lienzo& c, Rect area) {
  std::set<std::string_view> keys;
  for (const auto& [key, glyph] : glyphs()) keys.insert(key);
  int i = 0;
  for (const std::string_view key : keys) {
    // Thirteen cells of 74 to a row: icon 14 lands in column 1 of row 1, at (74, 56). Four rows,
    // or 52 icons, end at 224, just above the buttons that paintSheet places at 234.
    const Rect cell = area.at(i % 13 * 74, i / 13 * 56, 74, 56);
    icono(c, key, cell.at(2, 2), 36, color::text);
    icono(c, key, cell.at(40, 2), 20, color::accent);
    icono(c, key, cell.at(42, 24), 14, color::muted);
    textoIzq(c, key, cell.at(0, 38, cell.w - 2, 14), 9, Peso::normal, color::muted);
    ++i;
  }
}

void paintButtons(Lienzo& c, Rect row) {
  botonPrimario(c, "a", row.at(0, 0, 90, 34), "Acceder", 15, 10);
  botonPrimarioIcono(c, "b", row.at(100, 0, 110, 34), "Guardar", "check");
  botonVerde(c, "c", row.at(220, 0, 110, 34), "Conectar", "whatsapp");
  botonPeligro(c, "d", row.at(340, 0, 90, 34), "Eliminar");
  botonOutline(c, "e", row.at(440, 0, 120, 34), "Corte & barba");
  botonPildora(c, "f", row.at(570, 2, 80, 30), "Hoy", "reloj", Enfasis::primario);
  botonPildora(c, "g", row.at(660, 2, 70, 30), "7 días", "", Enfasis::secundario);
  botonIcono(c, "h", row.at(740, 0, 34, 34), "menu");
  botonCuadrado(c, "i", row.at(780, 0, 34, 34), "atras");
  // This id must match the one that paintSheet gives to the Lienzo, so change both together.
  catBotonFila(c, "hovered", row.at(820, 3, 28, 28), "papelera", Riesgo::peligro);
  for (int language = 0; language < 5; ++language) bandera(c, row.at(860 + 20 * language, 12), language);
}

void paintFields(Lienzo& c, Rect row) {
  campoBusqueda(c, "j", row.at(0, 0, 150, 34), "", "Buscar…");
  catCampoTexto(c, "k", row.at(160, 0, 150, 34), "Peña", "", true);
  v10CampoFijo(c, row.at(320, 0, 150, 34), "Un texto que no cabe\nen su caja");
  v10Interruptor(c, "l", row.at(480, 0, 120, 34), true, "Activo");
  catEstado(c, row.at(600, 6), true);
  catPunto(c, row.at(670, 12), color::violet);

  // The list starts without a rectangle of its own. catCampoSelect receives it before
  // listaFlotante does, so keep these two calls in this order.
  Desplegable list{"lista"};
  const Opciones options{{"1", "Efectivo"}, {"2", "Tarjeta"}, {"3", "Bizum"}};
  catCampoSelect(c, "m", row.at(740, 0, 220, 34), "Tarjeta", list, "lista");
  listaFlotante(c, "opt:", options, "2", list);
}

void paintCards(Lienzo& c, Rect area) {
  constexpr std::string_view tabs[] = {"Negocio", "Empleados", "Actividad"};
  // The first column has no fixed width and takes what the 100 of the second leaves.
  constexpr catColumna columns[] = {{"Cliente", 0, 1}, {"Total", 100}};
  pestanasV10(c, area.at(0, 0, 700, 0), tabs, 1, "tab:");
  filaKpis(c, area.at(0, 48, 440, 0),
           {{"", "Ventas hoy", "€ 125,50", "3 ventas", "ganancias", tono::verde, color::text, color::accent},
            {.etiqueta = "Citas", .valor = "12", .icono = "agenda", .tono = tono::azul, .centrado = true}});
  vacioTarjeta(c, area.at(456, 48, 260, 186), "clientes", "No hay clientes.", "n", "Nuevo");
  avisoError(c, area.at(0, 244, 480, 0), "tiempo de espera agotado", "o");

  // The table and the scroll bar are both placed in the rectangle that the titled card gives back,
  // so they follow it if the card moves.
  const Rect body = tarjetaTitulada(c, area.at(496, 244, 220, 156), "ventas", "Ventas");
  listado(c, body, columns, 1, "", [&](const Tabla& table, std::size_t, Rect row) {
    textoDer(c, "€ 15,00", table.hueco(1, row, 30), 13, Peso::negrita, color::text);
  });
  barraScrollVista(c, body, 300, 40);

  const Rect veiled = area.at(0, 412, 716, 80);
  datoCampo(c, veiled.at(10, 10), 200, "Teléfono", "600 000 000");
  parrafo(c, "Se desactiva (baja lógica) y las citas antiguas se conservan, junto con sus ventas y sus puntos.",
          veiled.at(200, 10, 220, 44), 13, Peso::normal, color::text);
  // Painted last so that it lies over the text. It starts at x 360 while the paragraph runs from
  // 200 to 420, so the same paragraph shows both veiled and unveiled.
  velo(c, veiled.at(360, 0, 356, 80), 128);
}

// The Lienzo needs zones and scroll values to work with, but nobody presses anything here, so they
// are dropped on return. The snapshot must come after all the painting.
Image paintSheet(int dpi, std::string_view qrText) {
  const auto offscreen = platform::makeOffscreenCanvas(sheetSize, dpi);
  std::vector<Zona> zones;
  int scroll = 0;
  int scrollMax = 0;
  Lienzo c{offscreen->canvas(), {0, 0, sheetSize.w, sheetSize.h}, zones, "hovered", "", scroll, scrollMax};

  c.canvas.gradient(c.ventana, color::signInGradFrom, color::pageBg);
  const Rect page = c.ventana.inset(20, 16);
  paintIcons(c, page);
  paintButtons(c, page.moved(0, 234));
  paintCards(c, page.moved(0, 326));
  // Painted after the cards although it sits higher on the page: its open list hangs down, and
  // whatever is painted later ends on top.
  paintFields(c, page.moved(0, 280));
  // A text that cannot be turned into a code gives an empty image here instead of stopping the
  // whole sheet.
  c.canvas.image(qr::image(qrText).value_or(Image{}), page.at(740, 590, 220, 220));
  return offscreen->snapshot();
}

}  // namespace

int main(int argc, char** argv) {
  // A missing or unreadable DPI both mean 96.
  const int dpi = argc > 2 ? toInt(readDouble(argv[2]).value_or(96)) : 96;
  const auto png = platform::encodePng(paintSheet(dpi, argc > 3 ? argv[3] : "Corvanda"));
  // When encoding fails no file is written, and its error travels on in saved, so one check below
  // reports either failure.
  const Result<> saved = png ? platform::writeFile(argc > 1 ? argv[1] : "sheet.png", *png, platform::Readers::everyone)
                             : fail(png.error());
  if (!saved) fmt::print(stderr, "{}\n", saved.error());
  return saved ? EXIT_SUCCESS : EXIT_FAILURE;
}
