#include "app/topbar.h"

#include "app/languages.h"
#include "app/navigation.h"
#include "app/sidebar.h"
#include "base/text.h"
#include "ui/kit.h"

namespace {

constexpr int gap = 10;

// The place of a control whose right edge is `right`.
constexpr Rect controlAt(int right, int width) {
  return {right - width, 11, width, 34};
}

void paintAtras(const App& a, Lienzo& c, Rect button) {
  const bool enabled = !a.ui.historial.empty();
  if (enabled && c.hovering("atras")) redondo(c, button, color::hoverBg, 8);
  iconoCentrado(c, "atras", button, 18, enabled ? color::muted : color::inputBorder);
  zona(c, "atras", button);
}

// Answers where the title ends, which is never beyond `limit`.
int paintTitulo(Lienzo& c, Rect bar, std::string_view title, int limit) {
  const int nameWidth = medir(c, nombreNegocio, 13, Peso::negrita);
  Rect place = bar.at(nameWidth + 109, 0, medir(c, title, 19, Peso::negrita) + 8, bar.h);
  place.w = std::min(place.w, limit - place.x);
  fill(c, bar.at(84, 14, 1, 28), color::border);
  textoIzq(c, nombreNegocio, bar.at(97, 0, nameWidth + 4, bar.h), 13, Peso::negrita, color::muted);
  textoIzq(c, title, place, 19, Peso::negrita, color::text);
  return place.right();
}

void paintSalir(Lienzo& c, Rect button) {
  cuerpoOutline(c, "salir", button);
  icono(c, "salir", button.at(12, 10), 14, color::muted);
  textoIzq(c, "Salir", button.at(32, 0, 42, button.h), 13, Peso::negrita, color::text);
}

Rect paintActualizar(Lienzo& c, int right, const updateState& update) {
  const std::string label = update.bajando      ? "Descargando…"
                            : update.disponible ? "Actualizar v" + update.version
                                                : "Actualizar";
  const Rect button = controlAt(right, medir(c, label, 13, Peso::negrita) + 50);
  if (update.disponible) {
    caja(c, button, c.hovering("actualizar") ? color::warnHover : color::warnSoft, color::warnBorder, 10);
    zona(c, "actualizar", button);
  } else {
    cuerpoOutline(c, "actualizar", button);
  }
  icono(c, "descargar", button.at(12, 10), 14, update.disponible ? color::warnText : color::muted);
  textoIzq(c, label, button.at(32, 0, button.w - 36, button.h), 13, Peso::negrita,
           update.disponible ? color::warnText : color::text);
  return button;
}

Rect paintUsuario(Lienzo& c, int right, const User& user) {
  const std::string name = orElse(trim(user.Name), "Usuario");
  const int textWidth =
      std::max({std::min(medir(c, name, 13, Peso::negrita), 140), medir(c, user.Role, 11, Peso::normal), 30});
  const Rect chip = controlAt(right, textWidth + 38);
  const Rect avatar = chip.at(0, 2, 30, 30);
  elipse(c, avatar, color::accentSoft);
  textoCentro(c, iniciales(name), avatar, 11, Peso::negrita, color::accent);
  textoIzq(c, name, chip.at(38, -2, textWidth + 2, 20), 13, Peso::negrita, color::text);
  textoIzq(c, user.Role, chip.at(38, 16, textWidth + 2, 16), 11, Peso::normal, color::muted);
  zona(c, "usuario", chip);
  return chip;
}

void paintIdioma(Lienzo& c, Rect chip, int language) {
  cuerpoOutline(c, "idioma", chip);
  bandera(c, chip.at(10, 11), language);
  textoIzq(c, textosLogin(language).codigo, chip.at(31, 0, 26, chip.h), 12, Peso::negrita, color::text);
  icono(c, "chevron", chip.at(53, 10), 14, color::muted);
}

}  // namespace

void paintTopbar(const App& a, Lienzo& c, Rect bar) {
  fill(c, bar, color::topBarBg);
  separador(c, bar.at(0, bar.h - 1), bar.w);
  botonIcono(c, "hamburguesa", bar.at(10, 11, 34, 34), "menu");
  paintAtras(a, c, bar.at(44, 11, 34, 34));

  const Rect signOut = controlAt(bar.right() - 12, 78);
  paintSalir(c, signOut);
  const Rect update = paintActualizar(c, signOut.x - 8, a.ui.upd);
  const Rect user = paintUsuario(c, update.x - gap, a.usuario);
  const int titleEnd = paintTitulo(c, bar, tituloPagina(a.ui.ruta).titulo, user.x - 4);

  // A narrow window loses the search box first, and then the language.
  const auto fits = [&](Rect control) { return titleEnd + 14 <= control.x; };
  const Rect language = controlAt(user.x - gap, 70);
  const Rect search = controlAt(language.x - gap, 210);
  if (fits(language)) paintIdioma(c, language, a.ui.idioma);
  if (fits(search)) campoBusqueda(c, "gsearch", search, a.ui.busquedaGlobal, "Buscar…");
}
