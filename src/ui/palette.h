// The palette. Painters name a role, never a number.
#pragma once

#include "base/color.h"

namespace color {

inline constexpr Color accent = rgb(0x0071E3);  // filled buttons, focus, selections
inline constexpr Color accentHover = rgb(0x005CBA);
inline constexpr Color accentSoft = rgb(0xE6F1FC);  // the current sidebar row, selected options
inline constexpr Color pageBg = rgb(0xF5F5F7);      // the page, table headers
inline constexpr Color white = rgb(0xFFFFFF);
inline constexpr Color text = rgb(0x1D1D1F);
inline constexpr Color text2 = rgb(0x3A3A3C);        // table titles, sidebar labels
inline constexpr Color muted = rgb(0x6E6E73);        // secondary text and icons
inline constexpr Color faint = rgb(0x9A9A9F);        // placeholders and captions
inline constexpr Color border = rgb(0xECECF1);       // cards, buttons, separators
inline constexpr Color inputBorder = rgb(0xDDDEE5);  // text boxes, disabled icons
inline constexpr Color inputBg = rgb(0xF8F9FB);
inline constexpr Color hoverBg = rgb(0xF4F5F9);
inline constexpr Color track = rgb(0xF1F3F5);   // scroll-bar tracks, read-only fields
inline constexpr Color chipBg = rgb(0xE4E7EC);  // language chips
inline constexpr Color topBarBg = rgb(0xFCFCFE);
inline constexpr Color shadow2 = rgb(0xF3F4F7);  // inner shadow of cards
inline constexpr Color shadow1 = rgb(0xF8F9FB);  // outer shadow of cards
inline constexpr Color danger = rgb(0xFF3B30);
inline constexpr Color dangerSoft = rgb(0xFDEDEC);
inline constexpr Color success = rgb(0x34C759);
inline constexpr Color warnText = rgb(0xB25E00);
inline constexpr Color warnSoft = rgb(0xFFF4E0);
inline constexpr Color warnHover = rgb(0xFFEAC2);
inline constexpr Color warnBorder = rgb(0xF6D9A8);
inline constexpr Color signInGradFrom = rgb(0xEEF5FB);
inline constexpr Color signInGradTo = rgb(0xE9F3FB);
inline constexpr Color googleG = rgb(0x4285F4);
inline constexpr Color accentLight = rgb(0x9CC7F4);
inline constexpr Color violet = rgb(0x7C3BED);
inline constexpr Color violet2 = rgb(0x8B4DF6);
inline constexpr Color violetSoft = rgb(0xFAF5FF);
inline constexpr Color green600 = rgb(0x16A34A);
inline constexpr Color green650 = rgb(0x118A3E);
inline constexpr Color green50 = rgb(0xF0FDF4);
inline constexpr Color yellow500 = rgb(0xEAB308);
inline constexpr Color green500 = rgb(0x22C55E);
inline constexpr Color blue500 = rgb(0x3B82F6);
inline constexpr Color amber500 = rgb(0xF59E0B);
inline constexpr Color emerald500 = rgb(0x10B981);
inline constexpr Color blue500b = rgb(0x3B82F6);
inline constexpr Color gray500 = rgb(0x6B7280);
inline constexpr Color red600 = rgb(0xDC2626);  // destructive actions and error states
inline constexpr Color red700 = rgb(0xB91C1C);

// Tiles and icons of the KPI cards, and the colours of states.
inline constexpr Color emerald100 = rgb(0xD1FAE5);
inline constexpr Color emerald600 = rgb(0x059669);
inline constexpr Color blue100 = rgb(0xDBEAFE);
inline constexpr Color blue600 = rgb(0x2563EB);
inline constexpr Color violet100 = rgb(0xEDE9FE);
inline constexpr Color violet500 = rgb(0x8B5CF6);
inline constexpr Color amber100 = rgb(0xFEF3C7);
inline constexpr Color orange500 = rgb(0xF97316);
inline constexpr Color cerulean = rgb(0x029FD5);
inline constexpr Color peach = rgb(0xFEE8D5);
inline constexpr Color bronze = rgb(0x9A6B3E);
inline constexpr Color green700 = rgb(0x15803D);
inline constexpr Color amber600 = rgb(0xD97706);
inline constexpr Color red75 = rgb(0xFDE8E8);
inline constexpr Color red500 = rgb(0xEF4444);

}  // namespace color
