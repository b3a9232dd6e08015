// The states of an appointment, and how an appointment is coloured. Keys are compared exactly.
#pragma once

#include <string_view>

#include "ui/draw.h"

namespace agenda {

struct estadoCitaDef {
  std::string_view clave;
  std::string_view etiqueta;
  Color color;
  bool bloquea = false;  // the appointment still occupies its time
};

inline constexpr estadoCitaDef estadosCita[] = {
    {"pending", "Pendiente", color::amber500, true},     {"confirmed", "Confirmada", color::blue500b, true},
    {"in_progress", "En curso", color::violet500, true}, {"completed", "Completada", color::emerald500},
    {"cancelled", "Cancelada", color::gray500},          {"no_show", "No acudió", color::red500},
};

// An unknown key is its own label, in grey; the answer then looks into `key`.
estadoCitaDef estadoCitaDef_(std::string_view key);
bool estadoCitaValido(std::string_view key);
bool citaEstadoBloquea(std::string_view key);

// The state's badge. Answers its width.
int etiquetaEstadoCita(Lienzo& c, Point at, std::string_view key);

// A barber's colour as the service writes it; blue when it cannot be read.
Color colorBarbero(std::string_view hex);

}  // namespace agenda
