// The rule for the passwords that an administrator gives out.
#pragma once

#include <string_view>

#include "base/utf8.h"

namespace admin {

inline constexpr const char* passwordTooShort = "La contraseña debe tener al menos 6 caracteres.";

inline bool isShortPassword(std::string_view password) {
  return utf8::length(password) < 6;
}

}  // namespace admin
