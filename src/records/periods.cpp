/*
 * Decides which days belong to a period and adds up sales; both ends of a period count, and
 * amounts are rounded when read, not while adding.
 */
#include "records/periods.h"

#include <utility>

#include "base/money.h"
#include "platform/clock.h"

namespace records {
namespace {

std::string primerDia(Periodo period) {
  // Six days back plus today make seven: on the 10th, the 4th to the 10th.
  if (period == Periodo::sieteDias) return diasAtrasISO(6);
  return period == Periodo::mes ? inicioMesISO() : fechaHoy();
}

}  // namespace

std::string_view etiquetaPeriodo(Periodo period) {
  return periodosVenta[std::to_underlying(period)];
}

bool filtroPeriodoOK(std::string_view day, Periodo period) {
  return period == Periodo::todo || (day >= primerDia(period) && day <= fechaHoy());
}

void Suma::sumar(double amount) {
  ++count_;
  sum_ += amount;
}

double Suma::total() const {
  return round2(sum_);
}

double Suma::media() const {
  return count_ == 0 ? 0 : round2(total() / static_cast<double>(count_));
}

}  // namespace records
