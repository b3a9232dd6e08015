// The form that creates, edits, re-states and deletes an appointment, over the book or the dashboard.
#pragma once

#include <map>

#include "app/app.h"
#include "app/registry.h"

namespace agenda {

struct citaModal {
  bool abierto = false;
  bool editar = false;
  Appointment orig;  // the one being edited

  // By field key.
  std::map<std::string, std::string> vals;
  std::map<std::string, std::string> inicial;  // of an edit, as it opened
  std::map<std::string, Opciones> opciones;    // of the dropdowns

  std::string campo;  // the key of the focused field
  Desplegable dd;
  std::string error;

  std::vector<std::string> huecos;  // the free start times
  std::string huecosMsg;            // why there are none
  std::string huecosKey;            // the barber, day and duration they were asked for
};

struct citaConfirm {
  bool abierto = false;
  std::string id;
  std::string texto;
  std::string error;
};

// An empty argument takes its default.
void citaNuevo(App& a, std::string barber, std::string day, std::string time);
void citaEditar(App& a, std::string id);

// Its row for the registry.
Superposicion superposicionCita();

}  // namespace agenda
