// Everyday work on UTF-8 texts. Blanks and letter case are Unicode's; lengths count characters.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// `trim` looks into its argument, which must outlive the result; `trimmed` copies.
std::string_view trim(std::string_view text);
std::string trimmed(std::string_view text);
bool isBlank(std::string_view text);

std::string lower(std::string_view text);
std::string upper(std::string_view text);

// Trimmed and lower-cased: the form in which roles, states and other keys are compared.
std::string normalized(std::string_view text);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to);
std::string repeat(std::string_view text, std::size_t times);

// Always at least one piece; the pieces look into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);
// The runs between blanks; they look into `text`.
std::vector<std::string_view> words(std::string_view text);
std::string join(std::span<const std::string> pieces, std::string_view separator);

// `text` as it stands, or `fallback` when it is blank.
std::string orElse(std::string_view text, std::string_view fallback);

// "—" for a blank text.
std::string guion(std::string_view text);

// Whether `search` occurs in `text`, ignoring case but not accents.
bool contiene(std::string_view text, std::string_view search);

// Up to two capitals for an avatar; "?" for a name without letters or digits.
std::string iniciales(std::string_view name);

// "1 cita", "0 citas".
std::string plural(std::int64_t count, std::string_view singular, std::string_view pluralWord);

// At most `limit` characters, the last being "…" when the text was cut.
std::string recortarTexto(std::string_view text, int limit);

// The text without its last character.
std::string quitarUltimo(std::string_view text);

// One "•" per character.
std::string enmascarar(std::string_view secret);

// Folds Spanish accents, dashes, curly quotes and "€" into ASCII; leaves the rest alone.
std::string sinAcentos(std::string_view text);

// Only letters, digits and "._-", so the result can never name another folder; "documento" when nothing is left.
std::string nombreArchivoSeguro(std::string_view text);
