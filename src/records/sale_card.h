// What the three dialogs that show one sale paint alike.
#pragma once

#include "api/sales.h"
#include "ui/detail.h"

namespace records {

inline constexpr int anchoTarjetaVenta = 560;
inline constexpr int altoFilaDato = 26;

// Rows of a label and a value, from `top` pixels down the card.
FilasDeDatos filasDeVenta(Lienzo& c, Rect card, int top);

// A hairline between the card's margins.
void separadorVenta(Lienzo& c, Rect card, int top);

// The height of the first `shown` lines and of the row that tells of the rest, or that there are none.
int altoLineasVenta(const Sale& sale, std::size_t shown);
void paintLineasVenta(Lienzo& c, Rect card, int top, const Sale& sale, std::size_t shown);

// The footer of a read-only dialog, with its "Cerrar" button. Answers that button's place.
Rect pieCerrar(Lienzo& c, Rect card, std::string_view closeId);

}  // namespace records
