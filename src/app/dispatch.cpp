#include "app/dispatch.h"

#include "app/navigation.h"
#include "ui/kit.h"

namespace {

bool isOpen(const App& a, const Superposicion& family) {
  return family.abierta != nullptr && family.abierta(a);
}

void paintPlaceholder(Lienzo& c, Rect view, const Seccion& page) {
  tarjeta(c, view.at(24, 18, view.w - 48, view.h - 26));
  const Rect block = view.at(72, std::max(50, (view.h - 236) / 2) + 18, view.w - 144, 212);
  const Rect circle = block.at(0, 0, 76, 76);
  elipse(c, circle, color::accentSoft);
  iconoCentrado(c, page.icono, circle, 40, color::accent);
  textoIzq(c, page.titulo, block.at(0, 98, block.w, 36), 26, Peso::negrita, color::text);

  constexpr std::string_view soon = "Próximamente";
  const Rect pill = block.at(0, 146, medir(c, soon, 13, Peso::negrita) + 28, 28);
  redondo(c, pill, color::warnSoft, 14);
  textoCentro(c, soon, pill, 13, Peso::negrita, color::warnText);
  textoIzq(c, "Esta sección se añadirá en una próxima versión de la app de Windows.", block.at(0, 190, block.w, 22), 14,
           Peso::normal, color::muted);
}

}  // namespace

void paintVista(App& a, Lienzo& c, Rect view) {
  if (const auto paint = a.registro.pantalla(a.ui.ruta).paint) return paint(a, c, view);
  paintPlaceholder(c, view, tituloPagina(a.ui.ruta));
}

void paintOverlays(App& a, Lienzo& c) {
  for (const Superposicion& family : a.registro.ordenPintado) {
    if (isOpen(a, family)) family.paint(a, c);
  }
}

bool clickVista(App& a, const Pulsacion& p) {
  if (const Superposicion* family = primeraAbierta(a, a.registro.ordenEntrada)) {
    family->click(a, p);
    return true;
  }
  const auto click = a.registro.pantalla(a.ui.ruta).click;
  return click != nullptr && click(a, p);
}

const Superposicion* primeraAbierta(const App& a, std::span<const Superposicion> order) {
  const auto family = std::ranges::find_if(order, [&](const Superposicion& f) { return isOpen(a, f); });
  return family == order.end() ? nullptr : &*family;
}
