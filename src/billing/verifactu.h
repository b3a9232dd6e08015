// The VeriFactu dialog: an invoice's records in the tax agency's registry, which the service generates and sends.
#pragma once

#include <optional>
#include <string>
#include "api/invoices.h"
#include "app/registry.h"

namespace billing {

struct vfState {
  bool abierto = false;
  std::string id;                           // of the invoice
  std::optional<VerifactuResumen> resumen;  // none when it could not be fetched
  std::string msg;                          // the outcome of the last action
  bool ok = false;                          // that outcome is good, rather than a warning
  std::string error;                        // why the last request failed
  bool conf = false;                        // the cancellation is waiting to be confirmed
};

void facAbrirVerifactu(App& a, std::string id);

void paintVerifactuModal(Lienzo& c, const vfState& vf);

Superposicion dialogoVerifactu();

}  // namespace billing
