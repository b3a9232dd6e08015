// The generic form and the generic confirm, for the screens that have no dialog of their own.
// These edit and paint the records; app/dialogs.h opens them and acts on what they answer.
#pragma once

#include <map>
#include <string>

#include "ui/buttons.h"
#include "ui/dropdown.h"
#include "ui/fields.h"

struct v10Campo {
  std::string clave;
  std::string etiqueta;
  TipoCampo tipo = TipoCampo::texto;
  Ancho ancho = Ancho::media;
  std::string pista;
  Opciones opciones;
};

struct v10Form {
  bool abierto = false;
  std::string titulo;
  std::string icono = "lapiz";
  std::vector<v10Campo> campos;
  std::map<std::string, std::string> vals;
  std::map<std::string, bool> bools;
  int ancho = 560;
  std::function<void()> alGuardar;  // checks, sends, and then either closes the form or sets its error

  std::string foco;  // the key of the focused field
  Desplegable dd;
  std::string error;
};

struct v10Confirm {
  bool abierto = false;
  std::string titulo;
  std::string texto;
  std::string boton = "Aceptar";
  Riesgo peligro = Riesgo::ninguno;
  std::function<void()> alConfirmar;  // acts, and then either closes the dialog or sets its error

  std::string error;
};

// At most one of the two is open.
struct v10State {
  v10Form form;
  v10Confirm conf;
};

// What the user's input asks of a dialog's owner.
enum class Respuesta { ninguna, aceptar, cancelar };

void paintV10Form(Lienzo& c, v10Form& form);
Respuesta clickV10Form(v10Form& form, const Pulsacion& p);
Respuesta v10FormTeclaEspecial(v10Form& form, Key key);
void v10Teclea(v10Form& form, char32_t character);
void v10Borrar(v10Form& form);
void v10Rueda(v10Form& form, Wheel wheel);

void paintV10Confirm(Lienzo& c, const v10Confirm& confirm);
Respuesta clickV10Confirm(const Pulsacion& p);

// Enter accepts and Escape cancels.
Respuesta respuestaDeTecla(Key key);
