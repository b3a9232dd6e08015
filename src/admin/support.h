// The support page: quick guides, a draft enquiry that the user sends by e-mail, and what this program is.
#pragma once

#include "app/app.h"

namespace admin {

struct supportState {
  std::string asunto;
  std::string prioridad = "Normal";
  std::string mensaje;
  std::string aviso;
};

void supEntrar(App& a);
void paintSoporte(App& a, Lienzo& c, Rect view);
bool clickSoporte(App& a, const Pulsacion& p);

}  // namespace admin
