/*
 * Checks the text helpers and colour readers with literal inputs and exact results. Lengths and
 * cuts are expected in characters rather than bytes, so accented letters and emoji serve as the
 * inputs that would expose byte counting.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include "base/color.h"
#include "base/utf8.h"

TEST(Utf8, EveryInvalidByteBecomesOneReplacement) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"añ€😀", "añ€😀"},      {"a\xFFz", "a�z"},  {"\xC0\xAF", "��"},           {"\xE0\x80\xAF", "���"},
      {"\xED\xA0\x80", "���"}, {"\xE2\x82", "��"}, {"\xF4\x90\x80\x80", "����"},
  };
  for (const auto& [bytes, repaired] : cases) EXPECT_EQ(utf8::repaired(bytes), repaired);
}

TEST(Utf8, SurrogatePairsAreJoinedAndLoneHalvesDropped) {
  utf8::SurrogateJoiner joiner;
  std::u32string typed;
  // A half is emitted only when its partner follows directly: the opening 0xDE00 has no high half,
  // 0xD83D before 0x61 is abandoned, the second of two 0xD83D replaces the first, and the last
  // 0xDE00 comes too late.
  for (const char16_t unit : {0xDE00, 0xD83D, 0x61, 0xD83D, 0xD83D, 0xDE00, 0xDE00}) {
    if (const auto character = joiner.add(unit)) typed += *character;
  }
  EXPECT_EQ(utf8::encode(typed), "a😀");
}

TEST(Text, BlanksAndCaseAreUnicode) {
  EXPECT_EQ(trim("\u00A0\t a b\u2003\n"), "a b");
  EXPECT_EQ(trim("  "), "");
  EXPECT_EQ(upper("peña ωж"), "PEÑA ΩЖ");
  EXPECT_TRUE(contiene("JOSÉ Ñ", "sé ñ"));
  EXPECT_FALSE(contiene("José", "jose"));
}

TEST(Text, CutsCountCharacters) {
  EXPECT_EQ(recortarTexto("áéíóú", 5), "áéíóú");
  // The ellipsis counts towards the limit, so 4 leaves three letters and the mark.
  EXPECT_EQ(recortarTexto("áéíóú", 4), "áéí…");
  EXPECT_EQ(recortarTexto("áéíóú", 0), "");
  EXPECT_EQ(quitarUltimo("a😀"), "a");
  EXPECT_EQ(quitarUltimo(""), "");
  EXPECT_EQ(utf8::mid("ñandú", 3, 9), "dú");
}

TEST(Text, Initials) {
  EXPECT_EQ(iniciales("ana maría lópez"), "AM");
  EXPECT_EQ(iniciales("- (álvaro)"), "Á");
  EXPECT_EQ(iniciales(" ¿? "), "?");
}

TEST(Text, AccentsAndFileNames) {
  EXPECT_EQ(sinAcentos("Día 5 — 10 € Ü"), "Dia 5 - 10 EUR Ü");
  EXPECT_EQ(nombreArchivoSeguro(" Factura Nº 15/B "), "Factura_N_15B");
  EXPECT_EQ(nombreArchivoSeguro("..\\..\\C:José"), "....CJose");
  EXPECT_EQ(nombreArchivoSeguro("«/»"), "documento");
}

TEST(Colors, TheTwoReadersTakeDifferentForms) {
  constexpr Color fallback = rgb(0x010203);
  // Red is the low byte of the value: 00 71 e3 is stored as 0xE37100.
  EXPECT_EQ(hexColor(" 0071e3", fallback).value, 0xE37100U);
  EXPECT_EQ(hexSeguro("#abc", fallback), rgb(0xAABBCC));
  EXPECT_EQ(hexSeguro("0071E3", fallback), fallback);
  for (const char* text : {"#abc", "12345", "-12345", "12345g", ""}) EXPECT_EQ(hexColor(text, fallback), fallback);
}
