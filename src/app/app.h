// The application record. A screen is a family of functions on it; only the interface thread touches it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "api/appointments.h"
#include "api/catalog.h"
#include "api/client.h"
#include "api/sales.h"
#include "api/session.h"
#include "app/config.h"
#include "app/screen_state.h"
#include "app/update.h"
#include "platform/window.h"
#include "ui/generic_dialogs.h"
#include "ui/page.h"

// clang-format off
namespace pos { struct posState; }
namespace agenda { struct homeState; struct ageState; struct prodState; struct horState; }
namespace catalog { struct catState; struct loyaltyState; }
namespace records { struct salesState; struct devState; struct debtsState; struct profitState; }
namespace billing { struct invoicesState; struct stockState; struct comprasState; struct v12State; }
namespace admin { struct adminState; struct botState; struct webEditorState; struct superAdminState; struct supportState; }
// clang-format on

struct Registro;

enum class Fase { acceso, aplicacion };

struct loginState {
  std::string email;
  std::string pass;
  bool mostrarPass = false;
  bool recordar = false;
  std::string error;
  std::string aviso;
};

struct uiState {
  std::string hover;        // the zone under the pointer
  std::string focus;        // the text field being typed into
  std::vector<Zona> zonas;  // of the last paint pass
  Size lienzo;              // likewise
  bool clickDer = false;    // true while a right press is being handled

  Fase pantalla = Fase::acceso;
  loginState login;
  int idioma = 0;

  std::string ruta;
  std::vector<std::string> historial;
  bool sidebarVisible = true;
  int sidebarScroll = 0;
  std::string busquedaGlobal;
  std::string msg;  // the status line
  int vscroll = 0;
  int vscrollMax = 0;
  updateState upd;
  bool updOcupado = false;  // an update task is running; unlike `upd`, a sign-out does not clear it

  // `vaciarPantallas` empties these whenever a session starts or ends.
  v10State v10;
  std::string miBarbero;
  ScreenState<pos::posState> pos;
  ScreenState<agenda::homeState> home;
  ScreenState<agenda::ageState> age;
  ScreenState<agenda::prodState> prod;
  ScreenState<agenda::horState> hor;
  ScreenState<catalog::catState> cat;
  ScreenState<catalog::loyaltyState> loy;
  ScreenState<records::salesState> sales;
  ScreenState<records::devState> dev;
  ScreenState<records::debtsState> deu;
  ScreenState<records::profitState> profit;
  ScreenState<billing::invoicesState> fac;
  ScreenState<billing::stockState> st;
  ScreenState<billing::comprasState> comp;
  ScreenState<billing::v12State> v12;
  ScreenState<admin::adminState> adm;
  ScreenState<admin::botState> bot;
  ScreenState<admin::webEditorState> web;
  ScreenState<admin::superAdminState> super;

  // These outlive a session: the support draft, and the count that tells a late import result from a current one.
  ScreenState<admin::supportState> sup;
  std::int64_t v12gen = 0;
};

struct servicioModel {
  std::vector<Service> items;
};

struct App {
  const Registro& registro;
  Config cfg;
  std::shared_ptr<APIClient> cliente;  // a background task keeps the one it started with
  User usuario;

  // What the counter sells, loaded when a session starts.
  servicioModel modeloServicios;
  std::vector<Barber> posBarberos;
  std::vector<Customer> posClientes;
  std::vector<Product> posProductos;
  std::vector<Appointment> posCitas;
  std::vector<Denomination> posDenoms;

  std::unique_ptr<platform::Window> mw;  // null during an automatic sign-in
  uiState ui;
};

// Asks for a repaint. The frame does so after every input; only what arrives by another road needs to.
void invalidar(App& a);

// Writes the status line.
void estado(App& a, std::string message);

// After a refresh button: the notice when the load went well, and nothing when it failed, which its card reports.
void avisarRecarga(App& a, const Carga& carga, std::string notice);

void enfocar(App& a, std::string_view field);

// Takes the focus off a field, if that is where it is.
void desenfocar(App& a, std::string_view field);

bool esEmpleado(const App& a);
bool puedeSuperAdmin(const App& a);

// The record of a list whose `ID` is `id`, or null. Copy it before anything that may reload the list.
template <class List>
auto buscarPorID(List& list, std::string_view id) -> decltype(list.data()) {
  for (auto& record : list) {
    if (record.ID == id) return &record;
  }
  return nullptr;
}
