// The painting that the invoice form and the purchase form share.
#pragma once

#include "billing/document_form.h"
#include "ui/draw.h"

namespace billing {

// Where the entry row and the lines begin, from the card's top.
inline constexpr int topEntrada = 248;
inline constexpr int topLineas = 294;

// The height of the list of lines.
int altoLineas(const FormDocumento& form);

struct AspectoDocumento {
  Size tamano;
  std::string_view icono;
  std::string titulo;
  std::string_view sinLineas;  // stands for an empty list

  // The columns of a line, from the left edge of the list. Without a width, the VAT column is left out.
  Rect descripcion;
  Rect iva;
  Rect importe;
  int xQuitar = 0;

  int anchoBase = 0;  // in the box of totals
  double impuesto = 0;
  double total = 0;

  std::string_view guardar;
  int anchoGuardar = 0;
};

// Everything but what only one of the forms has. Answers the card.
Rect paintEditor(Lienzo& c, const Editor& editor, const AspectoDocumento& look);

// The label over a box; those of the entry row are smaller.
void paintEtiquetaDe(Lienzo& c, Rect card, Rect box, std::string_view label);

}  // namespace billing
