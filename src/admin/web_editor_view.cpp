/*
 * Paints the web editor from the shared state and changes nothing in it. paintWebEditor draws the
 * header and its buttons, stops at a notice while no design is loaded, and then lays out the
 * section list and the theme card side by side in one scrolling page. The ids given to the buttons
 * are the ones that clickWebEditor answers to.
 */
#include "admin/web_editor.h"
#include "base/numbers.h"
#include "base/text.h"
#include "ui/kit.h"

namespace admin {
namespace {

constexpr int rowHeight = 52;
constexpr int themeHeight = 402;
constexpr int gap = 16;

std::string webUrlPublica(std::string_view server, const std::string& slug) {
  while (server.ends_with('/')) server.remove_suffix(1);
  // Trailing slashes are stripped first, so "host//" and slug "ana" give "host/w/ana". Without a
  // server or a slug the result is empty, and paintTema shows its own text instead.
  return server.empty() || slug.empty() ? "" : std::string(server) + "/w/" + slug;
}

int webAltoSecciones(std::size_t count) {
  return count == 0 ? 120 : altoFilas(count, rowHeight) + 58;
}

void paintSubtitulo(Lienzo& c, const webEditorState& s, Rect row) {
  const std::string address = s.slug.empty() ? "" : "  ·  /w/" + s.slug;
  textoIzq(c, "Diseña tu web pública" + address, row.at(0, 0, row.w - 360, row.h), 12, Peso::normal, color::muted);
  // An unsaved change outranks the message, so an older success is not shown while dirty is set.
  textoDer(c, s.dirty ? "Cambios sin guardar" : s.msg, row.at(row.w - 360, 0, 360, row.h), 12, Peso::negrita,
           s.dirty ? color::warnText : color::green600);
}

void paintSeccion(Lienzo& c, Rect row, std::int64_t index, const WebSection& section) {
  // The wider of the two words sets the width in both states, so the badges line up from row to
  // row.
  const int badgeWidth = std::max(medir(c, "Activa", 11, Peso::negrita), medir(c, "Oculta", 11, Peso::negrita));
  // 227 is the text's left edge, 39, plus the badge's 178 and a space of 10. In a row 700 wide
  // with a badge of 45, the text gets 428 and ends at 467, and the badge starts at 477.
  const int textWidth = std::max(row.w - badgeWidth - 227, 80);
  textoIzq(c, itoa(index + 1), row.at(13, 0, 26, row.h), 12, Peso::negrita, color::faint);
  textoIzq(c, webTipoTexto(section.Type), row.at(39, 4, textWidth, 22), 14, Peso::negrita, color::text);
  textoIzq(c, webAnimTexto(section.Animation) + "  ·  " + section.ID, row.at(39, 26, textWidth, 18), 11, Peso::normal,
           color::muted);
  catInsignia(c, row.at(row.w - badgeWidth - 178, 15), section.Enabled ? "Activa" : "Oculta",
              section.Enabled ? color::emerald500 : color::gray500);

  const auto button = [first = row.at(row.w - 146, 12, 28, 28)](int k) { return first.moved(32 * k, 0); };
  // The ids carry the index from 0, which clickSeccion reads after the colon, while the row shows
  // it from 1.
  catBotonFila(c, "we-sec-up:" + itoa(index), button(0), "subir");
  catBotonFila(c, "we-sec-down:" + itoa(index), button(1), "bajar");
  catBotonFila(c, "we-sec-edit:" + itoa(index), button(2), "lapiz");
  catBotonFila(c, "we-sec-del:" + itoa(index), button(3), "papelera", Riesgo::peligro);
}

void paintSecciones(Lienzo& c, std::span<const WebSection> sections, Rect card) {
  const Rect body = tarjetaTitulada(c, card, "servicios", "Secciones");
  botonPrimarioIcono(c, "we-sec-add", card.at(card.w - 128, 12, 110, 30), "Añadir", "mas", 12);
  if (sections.empty()) {
    textoCentro(c, "Tu web aún no tiene secciones. Pulsa «Añadir» para empezar.", body.at(20, 20, body.w - 40, 24), 13,
                Peso::normal, color::muted);
  }
  filasTabla(c, body.at(0, 0, body.w, rowHeight), sections.size(),
             [&](std::size_t i, Rect row) { paintSeccion(c, row, static_cast<std::int64_t>(i), sections[i]); });
}

void paintTema(Lienzo& c, const WebTheme& theme, std::string_view address, Rect card) {
  const Rect body = tarjetaTitulada(c, card, "web", "Tema de la web");
  rejillaDatos(c, body,
               {
                   {"Tipo de fondo", webBgTexto(theme.BgType), Ancho::fila},
                   {"Color de fondo", guion(theme.Background), Ancho::fila},
                   {"Color primario", guion(theme.Primary), Ancho::fila},
                   {"Color de texto", guion(theme.TextColor), Ancho::fila},
                   {"Animaciones", theme.AnimEnabled ? "Activadas" : "Desactivadas", Ancho::fila},
               });
  const auto dot = [&](int top, Color color) { elipse(c, body.at(body.w - 44, top, 24, 24), color); };
  dot(78, hexSeguro(theme.Background, color::pageBg));
  dot(130, hexSeguro(theme.Primary, color::accent));
  dot(182, hexSeguro(theme.TextColor, color::text));

  botonPrimarioIcono(c, "we-tema-editar", body.at(18, 278, 170, 34), "Editar tema", "lapiz");
  notaTarjeta(c, body, 320, "Web pública: " + orElse(address, "Sin slug de barbería"));
}

}  // namespace

void paintWebEditor(App& a, Lienzo& c, Rect view) {
  const webEditorState& s = *a.ui.web;
  const Rect body = cabeceraVista(c, view, "web", "Web de clientes");
  BotonesCabecera places(view);
  botonPrimarioIcono(c, "we-guardar", places.siguiente(118), "Guardar", "check");
  botonOutline(c, "we-tema", places.siguiente(170), "Ajustes de tema", "lapiz");
  botonActualizar(c, "we-refrescar", places.siguiente(anchoActualizar));
  // The header is painted before this check, so its buttons can be pressed without a loaded
  // design; clickWebEditor then refuses all but refresh and retry.
  if (!cargadoOAviso(c, s.carga, body, "we-reintentar")) return;

  paintSubtitulo(c, s, body.at(0, 0, body.w, 20));
  const int listHeight = webAltoSecciones(s.design.Sections.size());
  // An empty list needs 120 + 16, less than the theme card, so the page is then 402 high.
  paginaDesplazable(c, body.at(0, 24, body.w, body.h - 24), std::max(listHeight + gap, themeHeight), [&](Rect page) {
    // With a width of 1016, the list gets 600 and the theme the 400 left after the gap.
    const int listWidth = (page.w - gap) * 6 / 10;
    paintSecciones(c, s.design.Sections, page.at(0, 0, listWidth, listHeight));
    paintTema(c, s.design.Theme, webUrlPublica(a.cfg.ServerBase, s.slug),
              page.at(listWidth + gap, 0, page.w - listWidth - gap, themeHeight));
  });
}

}  // namespace admin
