// The four kinds of record in the catalogue, and what differs between their screens and forms.
#pragma once

#include <span>
#include <string_view>

#include "ui/fields.h"
#include "ui/table.h"

namespace catalog {

enum class Tipo { servicios, adicionales, barberos, clientes };

struct Ficha {
  Tipo tipo;
  std::string_view ruta;  // also the service's name for the section
  std::string_view nombre;
  std::string_view titulo;
  std::string_view icono;
  std::string_view iconoModal;
  std::string_view vacio;
  std::span<const catDef> campos;
  std::span<const catColumna> columnas;
  int altoFila = 52;
  int anchoModal = 560;
};

const Ficha& fichaDe(Tipo tipo);

// For one of the four catalogue routes.
const Ficha& fichaDeRuta(std::string_view route);

inline constexpr std::string_view coloresMuestra[] = {"#10B981", "#3B82F6", "#F59E0B", "#EF4444",
                                                      "#8B5CF6", "#EC4899", "#06B6D4", "#F97316"};
inline constexpr std::string_view colorServicio = coloresMuestra[0];
inline constexpr std::string_view colorBarbero = coloresMuestra[1];

}  // namespace catalog
