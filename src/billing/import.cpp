/*
 * Plugs the import into the app as an overlay, whose handlers superposicionV12 hands out. Clicks
 * and special keys are sent on by the phase kept in a.ui.v12: the reading phase is handled here,
 * the review goes to its form, and what is left can only be closed.
 */
#include "billing/import.h"

#include "base/text.h"
#include "billing/import_review.h"
#include "billing/import_state.h"
#include "billing/import_upload.h"
#include "billing/import_view.h"

namespace billing {
namespace {

bool esOverlayV12(const App& a) {
  return a.ui.v12->fase != v12Fase::cerrada;
}

void clickV12Lectura(App& a, const Pulsacion& p) {
  if (p.id == "v12-cerrar" || p.id == "v12-cancelar") return v12Cerrar(a);
  // Closing is tested above this line, so it still works during a reading, while the other buttons
  // wait until the reading ends.
  if (a.ui.v12->leyendo) return;
  if (p.id == "v12-elegir") return v12ElegirArchivo(a);
  if (p.id == "v12-reintentar") return v12AbrirArchivo(a, a.ui.v12->archivo);
  if (p.id == "v12-manual") v12Revisar(a, {});
}

void clickV12Modal(App& a, const Pulsacion& p) {
  const v12Fase phase = a.ui.v12->fase;
  if (phase == v12Fase::lectura) return clickV12Lectura(a, p);
  if (phase == v12Fase::revision) return clickV12Form(a, p);
  if (p.id == "v12-velo" || p.id == "v12-fondo" || p.id == "v12-cerrar" || p.id == "v12-res-cerrar") v12Cerrar(a);
}

void v12TeclaEspecial(App& a, Key key) {
  const v12Fase phase = a.ui.v12->fase;
  if (phase == v12Fase::revision) return v12FormTeclaEspecial(a, key);
  // Enter closes the result only; during the reading phase it does nothing.
  if (key == Key::escape || (key == Key::enter && phase == v12Fase::resultado)) v12Cerrar(a);
}

}  // namespace

void v12ElegirArchivo(App& a) {
  const auto chosen = a.mw->chooseFile({
      .title = "Subir factura de proveedor",
      .filters = "Facturas (PDF, PNG, JPG, WEBP, GIF)|*.pdf;*.png;*.jpg;*.jpeg;*.webp;*.gif|"
                 "Todos los archivos (*.*)|*.*",
  });
  if (!chosen) return estado(a, "No se pudo abrir el selector de archivos: " + chosen.error());
  // The outer failure is handled above; a dialog left without a choice yields a blank path here,
  // and nothing opens.
  const std::string path = chosen->value_or("");
  if (!isBlank(path)) v12AbrirArchivo(a, path);
}

void reiniciarVistasV12(App& a) {
  a.ui.v12.vaciar();
}

Superposicion superposicionV12() {
  return {
      .abierta = esOverlayV12,
      .paint = paintV12Overlay,
      .click = clickV12Modal,
      .teclaEspecial = v12TeclaEspecial,
      .teclea = v12Teclea,
      .borrar = v12BorrarCampo,
      .rueda = v12Rueda,
  };
}

}  // namespace billing
