#include "app/update.h"

void comprobarActualizacion(App&, Comprobacion) {}

void accionActualizar(App&) {}
