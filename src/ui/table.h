// Tables: columns that share a width, the header band, and rows painted only where they can be seen.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/draw.h"

struct catColumna {
  std::string_view titulo;
  int ancho = 0;  // fixed; 0 for a column that shares what is left
  int peso = 0;   // its share
};

// The pixels lost to rounding the shares down stay unused.
std::vector<int> catAnchos(std::span<const catColumna> columns, int totalWidth);

// `redondas` matches a card whose top edge the band covers.
enum class Esquinas { rectas, redondas };

// Columns without a width are left out.
void catTablaCabecera(Lienzo& c, Rect band, std::span<const catColumna> columns, std::span<const int> widths,
                      Esquinas corners);

// Columns laid across a card. The column list must outlive it.
class Tabla {
public:
  Tabla(std::span<const catColumna> columns, Rect card);

  // The band, inside the card's border.
  void cabecera(Lienzo& c, int top, int height, Esquinas corners) const;

  // The whole cell of a row, measured from the card's left edge.
  Rect celda(std::size_t column, Rect row) const;

  // Where a cell's text goes: 15 pixels in, and `margin` narrower than the column.
  Rect hueco(std::size_t column, Rect row, int margin = 20) const;

private:
  std::span<const catColumna> columns_;
  Rect card_;
  std::vector<int> widths_;
};

using PintorFila = std::function<void(std::size_t index, Rect row)>;

// Of `count` rows stacked from `first`, paints those inside the clip, however long the list is.
void filasVisibles(Lienzo& c, Rect first, std::size_t count, const PintorFila& paint);

// The same, with a hairline along the bottom of every row but the last. `first` is as wide as its card.
void filasTabla(Lienzo& c, Rect first, std::size_t count, const PintorFila& paint);

// The usual table of a card's body: a square band, rows of 44 pixels, and `empty` in their place when there are none.
void listado(Lienzo& c, Rect body, std::span<const catColumna> columns, std::size_t count, std::string_view empty,
             const std::function<void(const Tabla& table, std::size_t index, Rect row)>& paint);
int altoListado(std::size_t count);

// Under the header band of a table without rows.
void paintTablaVacia(Lienzo& c, Rect card, std::string_view icon, std::string_view message);

// The band under a paged table. Its two buttons are the prefix and "prev" or "next"; their owner bounds the page.
inline constexpr int altoPaginador = 46;
void paginador(Lienzo& c, Rect band, std::string_view prefix, std::int64_t page, std::int64_t pages);

// The height of `count` rows.
int altoFilas(std::size_t count, int rowHeight);
