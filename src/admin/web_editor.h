// The shop's public page: its theme and its list of sections. Every change sends the whole design at once, with each
// section's content exactly as it came.
#pragma once

#include "api/web_design.h"
#include "app/app.h"

namespace admin {

struct webEditorState {
  Carga carga;
  std::string slug;
  WebDesignData design;  // the working copy
  bool dirty = false;    // it holds a change that the service has not accepted
  std::string msg;
};

void webEntrar(App& a);
void paintWebEditor(App& a, Lienzo& c, Rect view);
bool clickWebEditor(App& a, const Pulsacion& p);

std::string webTipoTexto(std::string_view type);
std::string webAnimTexto(std::string_view animation);
std::string webBgTexto(std::string_view background);

}  // namespace admin
