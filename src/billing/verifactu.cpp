/*
 * Carries out the actions of the VeriFactu dialog and keeps what they answered. A click picks an
 * action and the reader that understands its answer; the reader turns the JSON into a message,
 * `mostrar` stores it, and the summary is then fetched again. Opening must come first, since the
 * actions take the invoice from `vf.id`. Cancelling passes through a confirmation held in the same
 * state.
 */
#include "billing/verifactu.h"

#include "base/text.h"
#include "billing/invoices.h"
#include "ui/downloads.h"

namespace billing {
namespace {

// What a completed request had to say. `ok` false marks an answer that arrived but brought bad
// news; a request that failed travels as the error of a `Result` instead.
struct Desenlace {
  std::string texto;
  bool ok = true;
};

// The service explains itself with a text, or with an object that holds one.
std::string verifactuTextoMapa(const Json& answer, std::string_view key) {
  const Json& value = answer.get(key);
  // The value itself is tried before the keys inside it, and empty texts are passed over. With the
  // key "error", both {"error": "x"} and {"error": {"message": "x"}} give "x".
  for (const Json* candidate : {&value, &value.get("motivo"), &value.get("error"), &value.get("message")}) {
    if (std::string text = candidate->text().value_or(""); !text.empty()) return text;
  }
  return "";
}

bool yaExistia(const Json& answer) {
  // An answer without "created" counts as a new record.
  return !answer.get("created").boolean().value_or(true);
}

Desenlace leerRegistro(const Json& answer) {
  return {yaExistia(answer) ? "El registro ya existía; no se ha duplicado" : "Registro generado"};
}

// A missing "enviado" counts as not sent, and the reason is sought in "motivo" before "error". A
// sent record may still have been refused, so "rechazado" and "error_envio" give a warning.
Desenlace leerEnvio(const Json& answer) {
  if (!answer.get("enviado").boolean().value_or(false)) {
    const std::string reason = orElse(verifactuTextoMapa(answer, "motivo"), verifactuTextoMapa(answer, "error"));
    return {"No enviado: " + orElse(reason, "La AEAT no ha confirmado el envío"), false};
  }
  const std::string state = answer.get("record").get("estado").text().value_or("");
  const std::string key = normalized(state);
  return {"Enviado a la AEAT" + (state.empty() ? "" : " · " + state), key != "rechazado" && key != "error_envio"};
}

Desenlace leerAnulacion(const Json& answer) {
  const std::string failure = verifactuTextoMapa(answer, "envio_error");
  // The annulment is recorded even when sending it failed, so the message says both and `ok` is
  // false.
  if (!failure.empty()) return {"Anulación registrada, pero no se ha podido enviar: " + failure, false};
  return {yaExistia(answer) ? "La anulación ya existía" : "Anulación registrada"};
}

// The three fields are written each time, so nothing of the previous outcome remains beside the
// new one.
void mostrar(vfState& vf, Result<Desenlace> outcome) {
  vf.error = outcome ? "" : outcome.error();
  vf.msg = outcome ? outcome->texto : "";
  vf.ok = outcome && outcome->ok;
}

void facVerifactuAccion(App& a, std::string_view action, Desenlace (*read)(const Json&)) {
  vfState& vf = a.ui.fac->vf;
  const auto answer = a.cliente->VerifactuAccion(vf.id, action);
  if (!answer) return mostrar(vf, fail(answer.error()));
  mostrar(vf, read(*answer));
  // If the summary cannot be fetched again, the old one stays and the outcome of the action is
  // still shown.
  if (auto summary = a.cliente->VerifactuResumen(vf.id)) vf.resumen = std::move(*summary);
}

Result<Desenlace> facVerifactuXML(App& a, std::string_view id) {
  const auto bytes = a.cliente->VerifactuXML(id);
  if (!bytes) return fail("No se ha podido descargar el XML: " + bytes.error());
  const auto path = guardarDescarga("verifactu-" + nombreArchivoSeguro(id) + "-alta.xml", *bytes);
  if (!path) return fail("No se ha podido guardar el XML: " + path.error());
  return Desenlace{"XML guardado en " + *path};
}

void clickVerifactu(App& a, const Pulsacion& p) {
  vfState& vf = a.ui.fac->vf;
  // While the confirmation is open, its two buttons are the only ids that count, and those of the
  // dialog beneath are ignored.
  if (vf.conf) {
    if (p.id == "fac-vfc-si" || p.id == "fac-vfc-no") vf.conf = false;
    if (p.id == "fac-vfc-si") facVerifactuAccion(a, "cancel", leerAnulacion);
  } else if (p.id == "fac-vf-record") {
    facVerifactuAccion(a, "record", leerRegistro);
  } else if (p.id == "fac-vf-send") {
    facVerifactuAccion(a, "send", leerEnvio);
  } else if (p.id == "fac-vf-cancel") {
    vf.conf = true;
  } else if (p.id == "fac-vf-xml") {
    mostrar(vf, facVerifactuXML(a, vf.id));
  } else if (p.id == "fac-vf-reintentar") {
    facAbrirVerifactu(a, vf.id);
  } else if (p.id == "fac-vf-cerrar" || p.id == "fac-vf-velo") {
    vf = {};
  }
}

// Escape goes back one step: it first drops the confirmation, and closes the dialog only when
// there is none.
void teclaVerifactu(App& a, Key key) {
  if (key != Key::escape) return;
  vfState& vf = a.ui.fac->vf;
  if (vf.conf) {
    vf.conf = false;
  } else {
    vf = {};
  }
}

}  // namespace

// The id is taken by value because the retry button passes `vf.id`, which belongs to the state
// replaced here. A failed fetch still leaves the dialog open, with the error and no summary.
void facAbrirVerifactu(App& a, std::string id) {
  auto& s = *a.ui.fac;
  s.fdd.cerrar();
  s.vf = {.abierto = true, .id = std::move(id)};
  if (auto summary = a.cliente->VerifactuResumen(s.vf.id)) {
    s.vf.resumen = std::move(*summary);
  } else {
    s.vf.error = summary.error();
  }
}

Superposicion dialogoVerifactu() {
  return {
      .abierta = [](const App& a) { return a.ui.fac->vf.abierto; },
      .paint = [](App& a, Lienzo& c) { paintVerifactuModal(c, a.ui.fac->vf); },
      .click = clickVerifactu,
      .teclaEspecial = teclaVerifactu,
  };
}

}  // namespace billing
