/*
 * Runs the dialog that changes a product's stock, from typing the number to saving it. The stock
 * screen fills the `ajuste` fields and raises `ajusteAbierto`; the callbacks gathered at the end
 * then paint the dialog and handle its clicks and keys. Enter and the save button share one path,
 * which validates, calls the service, closes and reloads.
 */
#include "billing/stock_adjustment.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "billing/stock.h"
#include "ui/kit.h"

namespace billing {
namespace {

constexpr int maxCaracteres = 10;

// Only the flag and the focus change. `ajuste` stays as it was, and `stGuardarAjuste` still reads
// the name from it after closing.
void cerrar(App& a) {
  a.ui.st->ajusteAbierto = false;
  enfocar(a, "");
}

// A text that is not a number, or a negative one, stops before the service is called; 0 is
// accepted. Either that or a refusal by the service leaves the dialog open with the typed value
// and the reason. The reload after a success brings the new quantity to the table.
void stGuardarAjuste(App& a) {
  auto& s = *a.ui.st;
  const auto stock = parseNum(s.ajusteValor);
  if (!stock || *stock < 0) {
    s.ajusteError = "Escribe un stock válido (0 o más).";
    return;
  }
  if (const auto saved = a.cliente->AjustarStock(s.ajuste.ID, *stock); !saved) {
    s.ajusteError = saved.error();
    return;
  }
  cerrar(a);
  stCargar(a);
  estado(a, fmt::format("Stock de «{}» ajustado a {}.", s.ajuste.Name, fmtStock(*stock)));
}

void clickAjuste(App& a, const Pulsacion& p) {
  if (p.id == stCampoAjuste) return enfocar(a, p.id);
  if (p.id == "st-ajuste-guardar") return stGuardarAjuste(a);
  if (p.id == "st-ajuste-cerrar" || p.id == "st-ajuste-cancelar" || p.id == "st-ajuste-velo") cerrar(a);
}

// Special keys other than Enter and Escape return the focus to the field, so typing can go on
// there.
void stAjusteTeclaEspecial(App& a, Key key) {
  if (key == Key::enter) return stGuardarAjuste(a);
  if (key == Key::escape) return cerrar(a);
  enfocar(a, stCampoAjuste);
}

void stAjusteTeclea(App& a, char32_t character) {
  auto& s = *a.ui.st;
  if (a.ui.focus != stCampoAjuste) return;
  // The old error is cleared only when `teclear` reports true, so it can outlast a key that had no
  // effect.
  if (teclear(s.ajusteValor, character, maxCaracteres, soloNumeroChar)) s.ajusteError.clear();
}

void stAjusteBorrar(App& a) {
  if (a.ui.focus == stCampoAjuste) borrarUltimo(a.ui.st->ajusteValor);
}

void paintAjusteStockModal(App& a, Lienzo& c) {
  const auto& s = *a.ui.st;
  const Rect card = c.ventana.centred({480, 304});
  tarjetaModal(c, card, "st-ajuste-velo", "st-ajuste-fondo");
  cabeceraModal(c, card, {"stock", "Ajustar stock", "st-ajuste-cerrar"});

  textoIzq(c, s.ajuste.Name, card.at(20, 66, 440, 22), 14, Peso::negrita, color::text);
  textoIzq(c, fmt::format("Stock actual: {}   ·   Mínimo: {}", fmtStock(s.ajuste.Stock), fmtStock(s.ajuste.MinStock)),
           card.at(20, 90, 440, 18), 12, Peso::normal, color::muted);
  const Rect row = etiquetaCampo(c, card.at(20, 122, 440, 54), "Nuevo stock *");
  catCampoTexto(c, stCampoAjuste, row.at(0, 0, 200, row.h), s.ajusteValor, "0", true);
  parrafo(c, "El ajuste guarda el stock nuevo del artículo (POST /api/stock/inventory).", row.at(212, 0, 228, row.h),
          11, Peso::normal, color::muted);
  lineaError(c, card.at(20, 194, 440, 22), s.ajusteError);
  pieFormulario(c, card, "", "st-ajuste-cancelar", "st-ajuste-guardar");
}

}  // namespace

Superposicion dialogoAjusteStock() {
  return {
      .abierta = [](const App& a) { return a.ui.st->ajusteAbierto; },
      .paint = paintAjusteStockModal,
      .click = clickAjuste,
      .teclaEspecial = stAjusteTeclaEspecial,
      .teclea = stAjusteTeclea,
      .borrar = stAjusteBorrar,
  };
}

}  // namespace billing
