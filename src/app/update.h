// The program updates itself from the service.
#pragma once

#include <string>

struct App;

struct updateState {
  bool comprobando = false;
  bool disponible = false;
  bool bajando = false;
  std::string version;
  std::string url;
  std::string sha256;
  std::string notes;
};

// Only a check that the user asked for says how it went.
enum class Comprobacion { silenciosa, manual };

void comprobarActualizacion(App& a, Comprobacion kind);

// The top bar's button: installs the version on offer, or else checks for one.
void accionActualizar(App& a);
