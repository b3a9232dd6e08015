// What the invoice form and the purchase form share: text fields, an entry row and the lines that it adds.
#pragma once

#include <span>
#include <string>
#include <vector>
#include "api/json.h"
#include "app/app.h"
#include "ui/editing.h"

namespace billing {

struct Linea {
  std::string Desc;
  double Cant = 0;
  double Precio = 0;  // of one unit, before VAT
  double IVA = 0;     // percentage

  double importe() const;
};

struct FormDocumento {
  bool abierto = false;
  std::string fecha;
  std::string nif;
  std::string notas;
  std::vector<Linea> lineas;
  std::string error;

  // The entry row.
  std::string lDesc;
  std::string lCant;
  std::string lPrecio;
  double lIva = 0;

  // Rounded once, after adding up.
  double subtotal() const;
};

struct CampoDocumento {
  std::string_view id;  // its zone and its focus
  std::string_view etiqueta;
  std::string_view pista;
  Rect caja;  // within the card
  std::string& valor;
  int limite = sinLimite;
  Filtro filtro = cualquierChar;
};

// An open form as the shared code sees it. It refers into the form's record, so it is made for one call.
struct Editor {
  FormDocumento& form;
  std::string prefijo;                 // of the form's zones: "facf-"
  std::string prefijoLinea;            // of the zones of the entry row and the lines: "facl-"
  std::vector<CampoDocumento> campos;  // in Tab order
  void (*guardar)(App&);
};

void editorTeclea(App& a, const Editor& editor, char32_t character);
void editorBorrar(App& a, const Editor& editor);
void editorTeclaEspecial(App& a, const Editor& editor, Key key);
void editorClick(App& a, const Editor& editor, const Pulsacion& p);

// The first step of a save: a description left in the entry row becomes a line. Answers whether to go on.
bool agregarLineaPendiente(App& a, const Editor& editor);

// The checks that every document must pass.
Result<> comprobarDocumento(const FormDocumento& form);

// The text trimmed, or null when nothing is left.
Json strONil(std::string_view text);

Json lineaJSON(const Linea& line);

}  // namespace billing
