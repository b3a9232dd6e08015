// The appointment book: one day of the shop, with a column per barber and the day's history below.
#pragma once

#include <span>

#include "agenda/appointment_form.h"
#include "app/app.h"

namespace agenda {

inline constexpr std::string_view sinBarberoPropio = "Tu usuario no está vinculado a ningún barbero.";

// The day as the page lays it out, worked out once per load. The indexes are into `ageState::citas`.
struct Jornada {
  struct Bloque {
    std::size_t cita;
    int hora;
    int minuto;
  };

  int primeraHora = 8;
  int ultimaHora = 21;
  std::vector<Bloque> bloques;         // the appointments that occupy their time
  std::vector<std::size_t> historial;  // the others
};

struct ageState : Carga {
  std::string fecha;   // the day shown; it survives navigation
  std::string filtro;  // a barber's id; empty for all

  // The form borrows these three lists.
  std::vector<Barber> barberos;
  std::vector<Service> servicios;
  std::vector<Customer> clientes;
  bool listasOK = false;

  std::string miBarbero;  // an employee's own
  std::vector<Appointment> citas;
  Jornada jornada;
  Desplegable fdd;

  citaModal cita;
  citaConfirm conf;
};

void ageEntrar(App& a);
void ageCargar(App& a);
void ageReiniciarVista(App& a);

// Makes sure of what the form needs: the three lists and an employee's own barber.
Result<> citaListas(App& a);

// Asks which barber the user is, and remembers it when there is one. The id is empty when there is none.
Result<std::string> consultarMiBarbero(App& a);

// Those that get a column.
std::span<const Barber> ageBarberosVisibles(const App& a);

Opciones opcionesDeBarberos(std::span<const Barber> barbers);
Opciones ageOpcionesFiltro(const ageState& s);
std::string_view ageFiltroTexto(const ageState& s);

void paintAgenda(App& a, Lienzo& c, Rect view);
bool clickAgenda(App& a, const Pulsacion& p);
bool ageRuedaDD(App& a, Wheel wheel);

}  // namespace agenda
