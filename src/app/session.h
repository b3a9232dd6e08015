// A session: from signing in to signing out.
#pragma once

#include "app/app.h"

// Puts a client for the configured server in place, without a token, and watches it for an expired session.
void renovarCliente(App& a);

// Everything before the window: the sign-in screen, or the application when the environment signs someone in.
void arrancar(App& a);

// Signs in with what the form holds.
void intentarLogin(App& a);

// Starts a session as another shop's user. Answers whether all its first loads went well.
bool entrarComo(App& a, LoginResp session);

void salirApp(App& a);

// Reloads the services on sale; a failure keeps the former list.
void recargarServicios(App& a);
