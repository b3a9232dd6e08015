// The periods by which sales are filtered and summed. Days are YYYY-MM-DD, so they compare as text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace records {

enum class Periodo { todo, hoy, sieteDias, mes };

// In the order of `Periodo`.
inline constexpr std::array<std::string_view, 4> periodosVenta{"Todo", "Hoy", "Últimos 7 días", "Este mes"};

std::string_view etiquetaPeriodo(Periodo period);

// Today and the days before it that belong to the period; `todo` also takes future days and missing ones.
bool filtroPeriodoOK(std::string_view day, Periodo period);

// What a number of sales add up to.
class Suma {
public:
  void sumar(double amount);

  std::int64_t count() const { return count_; }
  double total() const;  // in whole cents
  double media() const;  // likewise; 0 without sales

private:
  std::int64_t count_ = 0;
  double sum_ = 0;
};

}  // namespace records
