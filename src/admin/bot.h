// The messaging bot that the service runs for the shop: five tabs over one state record.
#pragma once

#include "api/bot.h"
#include "api/json.h"
#include "app/app.h"

namespace admin {

enum class PestanaBot { whatsapp, personalidad, precios, ia, chat };

struct botState {
  PestanaBot tab = PestanaBot::whatsapp;
  Carga carga;
  BotConfig cfg;

  WAStatus wa;
  std::string qrTexto;  // the pairing text that `qrImg` shows
  Image qrImg;          // empty when it could not be made

  std::vector<BotPrice> precios;
  Carga cargaPrecios;
  BotAIUsage ai;
  Carga cargaIA;
  std::vector<BotMessage> msgs;
  BotMsgStats msgStats;
  Carga cargaChat;
};

void botEntrar(App& a);
void botCargar(App& a);
void paintBot(App& a, Lienzo& c, Rect view);
bool clickBot(App& a, const Pulsacion& p);

// Saves the keys that the open form owns; on success closes it and writes `notice`.
void botGuardarConfig(App& a, const Json& fields, std::string notice);

// Each tab's reading, presses, height and painter.
void botCargarEstado(App& a);
bool clickBotWhatsApp(App& a, const Pulsacion& p);
int botAltoWhatsApp(const botState& s);
void botPintarWhatsApp(Lienzo& c, const botState& s, Rect page);

bool clickBotPersonalidad(App& a, const Pulsacion& p);
int botAltoPersonalidad(const botState& s);
void botPintarPersonalidad(Lienzo& c, const botState& s, Rect page);

void botCargarPrecios(App& a);
bool clickBotPrecios(App& a, const Pulsacion& p);
int botAltoPrecios(const botState& s);
void botPintarPrecios(Lienzo& c, const botState& s, Rect page);

void botCargarIA(App& a);
bool clickBotIA(App& a, const Pulsacion& p);
int botAltoIA(const botState& s);
void botPintarIA(Lienzo& c, const botState& s, Rect page);

void botCargarChat(App& a);
bool clickBotChat(App& a, const Pulsacion& p);
int botAltoChat(const botState& s);
void botPintarChat(Lienzo& c, const botState& s, Rect page);

}  // namespace admin
