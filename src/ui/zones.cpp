/*
 * Finds the zone under a press by walking the recorded list backwards, and splits an id into
 * prefix and remainder.
 */
#include "ui/zones.h"

std::optional<std::string> Pulsacion::tras(std::string_view prefix) const {
  if (!id.starts_with(prefix)) return std::nullopt;
  return id.substr(prefix.size());
}

Pulsacion pulsacionEn(std::span<const Zona> zonas, Point point) {
  for (auto zone = zonas.rbegin(); zone != zonas.rend(); ++zone) {
    if (zone->rect.contains(point)) return {zone->id, zone->rect, zone->dato, true};
  }
  return {};
}
