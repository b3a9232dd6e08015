// The only way to return a sale: choose it, give a reason and confirm. The whole sale is always taken back.
#pragma once

#include "app/app.h"

namespace records {

enum class Paso { cerrado, elegir, confirmar };

struct AsistenteDevolucion {
  Paso paso = Paso::cerrado;
  std::string errMsg;

  std::vector<Sale> ventas;  // the completed ones
  std::string buscar;
  std::vector<std::size_t> filtradas;  // indexes of those that match the search
  int listaScroll = 0;

  Sale sel;  // with its lines
  std::string motivo;

  bool abierto() const { return paso != Paso::cerrado; }
};

inline constexpr int altoListaAsistente = 340;
inline constexpr int altoFilaAsistente = 56;

// Open it at the choice of a sale, or with the sale already chosen.
void devNueva(App& a);
void devIniciar(App& a, const std::string& id);

void paintDevModal(App& a, Lienzo& c);
void clickDevModal(App& a, const Pulsacion& p);
void devTeclaEspecial(App& a, Key key);
void devTeclea(App& a, char32_t character);
void devBorrar(App& a);
void devRueda(App& a, Wheel wheel);

}  // namespace records
