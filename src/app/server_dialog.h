// The native dialog that changes the service's address.
#pragma once

struct App;

void configurarServidor(App& a);
