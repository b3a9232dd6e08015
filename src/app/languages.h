// The five languages of the sign-in screen. Every other screen is in Spanish.
#pragma once

#include <string_view>

struct Idioma {
  std::string_view nombre;
  std::string_view codigo;
  std::string_view lema;
  std::string_view titulo;
  std::string_view subtitulo;
  std::string_view google;
  std::string_view separador;
  std::string_view email;
  std::string_view pass;
  std::string_view recordar;
  std::string_view olvidado;
  std::string_view acceder;
  std::string_view sinCuenta;
  std::string_view solicitar;
  std::string_view descargar;
  std::string_view servidor;
};

inline constexpr int numIdiomas = 5;

// Spanish for an index out of range.
const Idioma& textosLogin(int language);
