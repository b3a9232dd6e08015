// A screen of tabs that each load, scroll and take presses by themselves.
#pragma once

#include "app/app.h"
#include "base/numbers.h"

namespace admin {

template <class State>
struct Pestana {
  std::string_view titulo;
  void (*cargar)(App&);                   // when it is chosen or refreshed; may be null
  bool (*click)(App&, const Pulsacion&);  // may be null
  int (*alto)(const State&);
  void (*pintar)(Lienzo&, const State&, Rect page);
};

// `State::tab` is an enum whose values are positions in the table.
template <class State>
struct Pestanas {
  std::string_view prefijo;  // of the strip's zones
  std::span<const Pestana<State>> tabla;

  const Pestana<State>& actual(const State& s) const { return tabla[static_cast<std::size_t>(s.tab)]; }

  void cargar(App& a, const State& s) const {
    if (actual(s).cargar != nullptr) actual(s).cargar(a);
  }

  void paint(Lienzo& c, const State& s, Rect body) const {
    std::vector<std::string_view> titles;
    for (const auto& tab : tabla) titles.push_back(tab.titulo);
    const int top = pestanasV10(c, body, titles, static_cast<int>(s.tab), prefijo);
    paginaDesplazable(c, {body.x, top, body.w, body.bottom() - top}, actual(s).alto(s),
                      [&](Rect page) { actual(s).pintar(c, s, page); });
  }

  // A press on the strip, or else one for the tab that shows.
  bool click(App& a, State& s, const Pulsacion& p) const {
    const auto chosen = p.tras(prefijo);
    if (!chosen) return actual(s).click != nullptr && actual(s).click(a, p);
    if (const auto index = readInteger(*chosen).value_or(-1); index >= 0 && index < std::ssize(tabla)) {
      s.tab = static_cast<decltype(s.tab)>(index);
      a.ui.vscroll = 0;
      cargar(a, s);
    }
    return true;
  }
};

}  // namespace admin
