// The rows of plain callbacks through which the frame reaches the screens; src/screens.cpp fills them in.
// A callback that a screen does not need stays null. The frame repaints after every input it hands on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/draw.h"
#include "ui/editing.h"

struct App;

// A text field of a page, which the frame edits while it has the focus.
struct CampoTexto {
  std::string_view id;
  std::string& (*texto)(App&) = nullptr;
  int limite = sinLimite;
  Filtro filtro = cualquierChar;
  void (*alTeclear)(App&) = nullptr;
  void (*alBorrar)(App&) = nullptr;
};

// The search box of a scrolled page: 60 characters, and typing goes back to the top.
CampoTexto campoDeBusqueda(std::string_view id, std::string& (*texto)(App&));

struct Pantalla {
  std::string_view ruta;

  // Resets what must not carry over, and loads. Runs on every navigation here, but not at sign-in.
  void (*entrar)(App&) = nullptr;
  void (*paint)(App&, Lienzo&, Rect view) = nullptr;
  // Answers whether the press was taken; the shell gets those that were not.
  bool (*click)(App&, const Pulsacion&) = nullptr;

  // Runs on every change of route, whichever the routes: closes what this screen may have left open.
  void (*reiniciarVista)(App&) = nullptr;

  // In Tab order, after the top bar's search box.
  std::vector<CampoTexto> campos;

  // First refusal of the wheel and of Escape, as for an open list. Each answers whether it used it.
  bool (*rueda)(App&, Wheel) = nullptr;
  bool (*escape)(App&) = nullptr;
  bool desplazaPagina = true;

  // Runs when `ir` asks for this route, but not on the way back.
  void (*antesDeIr)(App&) = nullptr;

  // Runs when a session starts, after the services have loaded. Answers whether everything could be loaded.
  bool (*cargarSesion)(App&) = nullptr;
};

// A family of modal dialogs. While it is open it takes all input; only then are its other callbacks called.
struct Superposicion {
  bool (*abierta)(const App&) = nullptr;
  void (*paint)(App&, Lienzo&) = nullptr;
  void (*click)(App&, const Pulsacion&) = nullptr;
  void (*teclaEspecial)(App&, Key) = nullptr;  // Tab, Shift+Tab, Enter and Escape
  void (*teclea)(App&, char32_t) = nullptr;
  void (*borrar)(App&) = nullptr;
  void (*rueda)(App&, Wheel) = nullptr;
};

struct Registro {
  std::vector<Pantalla> pantallas;

  std::vector<Superposicion> ordenPintado;  // the last lies on top
  std::vector<Superposicion> ordenEntrada;  // presses, typing and the wheel: the first open one takes them
  std::vector<Superposicion> ordenTeclas;   // Tab, Enter and Escape

  // A row without callbacks for a route that has no screen.
  const Pantalla& pantalla(std::string_view ruta) const;
};
