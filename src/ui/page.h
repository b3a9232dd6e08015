// What a screen's page is made of: its header, its tabs, its load state and its scrolled body.
#pragma once

#include <string>

#include "base/result.h"
#include "ui/draw.h"

// Icon and title; the right end of the row is left for the screen's buttons. Answers the body's rectangle.
Rect cabeceraVista(Lienzo& c, Rect view, std::string_view icon, std::string_view title);

// Hands out the places of the header's buttons, from the right edge leftwards.
class BotonesCabecera {
public:
  explicit BotonesCabecera(Rect view) : right_(view.right() - 24), top_(view.y + 11) {}

  // `gap` is the space left for the next one.
  Rect siguiente(int width, int gap = 12);

private:
  int right_;
  int top_;
};

// The "Actualizar" button, usually `anchoActualizar` wide.
inline constexpr int anchoActualizar = 126;
void botonActualizar(Lienzo& c, std::string_view id, Rect rect);

// A strip of tabs along the top of `area`; each zone is the prefix and the tab's index. Answers the content's top.
int pestanasV10(Lienzo& c, Rect area, std::span<const std::string_view> labels, int active, std::string_view prefix);

// How a screen's last load went.
struct Carga {
  bool cargado = false;
  std::string error;

  // Takes one answer of a load. A failure leaves `into` alone. Answers whether to go on, so requests chain with &&.
  template <class T>
  bool recibir(Result<T> answer, T& into) {
    cargado = answer.has_value();
    error = cargado ? "" : answer.error();
    if (cargado) into = std::move(*answer);
    return cargado;
  }
};

// Paints the error card when the load failed. Answers whether there is data to paint instead.
bool cargadoOAviso(Lienzo& c, const Carga& carga, Rect body, std::string_view retryId);

// Bounds the page scroll for a content of that height, and answers it.
int scrollInicio(Lienzo& c, int contentHeight, int visibleHeight);

// Along the right edge of `body`, when the content does not fit.
void barraScrollVista(Lienzo& c, Rect body, int contentHeight, int offset);

// The scrolled page: `paint` gets the whole content's rectangle (moved up by the scroll, and narrowed when there
// is a bar) and is clipped to `body`.
void paginaDesplazable(Lienzo& c, Rect body, int contentHeight, const std::function<void(Rect content)>& paint);
