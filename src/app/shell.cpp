#include "app/shell.h"

#include "app/dispatch.h"
#include "app/languages.h"
#include "app/navigation.h"
#include "app/session.h"
#include "app/sidebar.h"
#include "app/topbar.h"

namespace {

constexpr int topbarHeight = 56;
constexpr int statusHeight = 28;

void paintStatus(const App& a, Lienzo& c, Rect line) {
  textoIzq(c, a.ui.msg, line.at(24, 0, line.w - 324, line.h), 12, Peso::normal, color::muted);
  textoDer(c, infoImpresora(a.cfg.Printer), line.at(line.w - 284, 0, 260, line.h), 12, Peso::normal, color::muted);
}

}  // namespace

void paintShell(App& a, Lienzo& c) {
  const int left = a.ui.sidebarVisible ? anchoSidebar : 0;
  const Rect content{left, 0, c.ventana.w - left, c.ventana.h};

  fill(c, content, color::pageBg);
  if (a.ui.sidebarVisible) paintSidebar(a, c);
  paintTopbar(a, c, content.at(0, 0, content.w, topbarHeight));
  paintVista(a, c, content.at(0, topbarHeight, content.w, content.h - topbarHeight - statusHeight));
  paintStatus(a, c, content.at(0, content.h - statusHeight, content.w, statusHeight));
  paintOverlays(a, c);
}

void clickShell(App& a, const Pulsacion& p) {
  if (clickVista(a, p)) return;

  if (!p.hit || p.id == "gsearch") {
    enfocar(a, p.id);
  } else if (p.id == "hamburguesa" || p.id == "hamburguesa-side") {
    a.ui.sidebarVisible = !a.ui.sidebarVisible;
  } else if (p.id == "atras") {
    atras(a);
  } else if (p.id.starts_with("nav:")) {
    ir(a, std::string(navSecciones()[p.dato].ruta));
  } else if (p.id == "salir") {
    salirApp(a);
  } else if (p.id == "actualizar") {
    accionActualizar(a);
  } else if (p.id == "idioma") {
    a.ui.idioma = (a.ui.idioma + 1) % numIdiomas;
  }
}
