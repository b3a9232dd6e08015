#include "app/login.h"

#include <fmt/core.h>

#include <array>

#include "app/languages.h"
#include "app/server_dialog.h"
#include "app/session.h"
#include "base/text.h"
#include "ui/kit.h"

namespace {

constexpr Size blockSize{390, 797};
constexpr int formMargin = 28;

struct Notice {
  std::string_view id;
  std::string_view text;
};

constexpr Notice notices[] = {
    {"google", "El acceso con Google solo está disponible en la web; usa tu correo y contraseña."},
    {"olvidado", "Para restablecer tu contraseña, contacta con el administrador de tu barbería."},
    {"solicitar", "Solicita acceso al administrador de tu barbería."},
    {"descargar", "La app de Windows se descarga desde tu panel web de Corvanda."},
};

int chipWidth(Lienzo& c, int language) {
  return medir(c, textosLogin(language).nombre, 12, Peso::normal) + 45;
}

void chipsIdioma(Lienzo& c, Rect row, std::initializer_list<int> languages, int current) {
  constexpr int gap = 6;
  int total = -gap;
  for (const int language : languages) total += chipWidth(c, language) + gap;

  int left = (row.w - total) / 2;
  for (const int language : languages) {
    const std::string id = fmt::format("lang:{}", language);
    const Rect chip = row.at(left, 0, chipWidth(c, language), row.h);
    const bool chosen = language == current;
    redondo(c, chip, chosen ? color::accent : c.hovering(id) ? color::chipBg : color::track, 13);
    bandera(c, chip.at(12, 7), language);
    textoIzq(c, textosLogin(language).nombre, chip.at(33, 0, chip.w - 35, chip.h), 12,
             chosen ? Peso::negrita : Peso::normal, chosen ? color::white : color::muted);
    zona(c, id, chip, language);
    left += chip.w + gap;
  }
}

void botonGoogle(Lienzo& c, Rect button, std::string_view label) {
  const int width = medir(c, label, 15, Peso::negrita);
  const int left = (button.w - 28 - width) / 2;
  cuerpoOutline(c, "google", button);
  textoCentro(c, "G", button.at(left, 0, 18, button.h), 18, Peso::negrita, color::googleG);
  textoIzq(c, label, button.at(left + 28, 0, width + 8, button.h), 15, Peso::negrita, color::text);
}

void separadorTexto(Lienzo& c, Rect row, std::string_view text) {
  const int width = medir(c, text, 12, Peso::normal);
  const int left = (row.w - width) / 2;
  separador(c, row.at(0, 8), left - 10);
  separador(c, row.at(left + width + 10, 8), row.w - left - width - 10);
  textoCentro(c, text, row.at(left, 0, width + 4, row.h), 12, Peso::normal, color::muted);
}

void labelCampo(Lienzo& c, std::string_view icon, std::string_view text, Point at) {
  icono(c, icon, {at.x, at.y + 1}, 16, color::muted);
  textoIzq(c, text, {at.x + 22, at.y, 320, 18}, 13, Peso::negrita, color::text);
}

// `reserve` is kept free at the right, for a button over the field.
void campoLogin(Lienzo& c, std::string_view id, Rect field, std::string_view shown, std::string_view placeholder,
                int reserve) {
  const bool focused = c.focus == id;
  caja(c, field, color::inputBg, focused ? color::accent : color::inputBorder, 10);
  textoIzq(c, shown.empty() ? placeholder : shown, field.at(14, 0, field.w - reserve - 28, field.h), 14, Peso::normal,
           shown.empty() ? color::faint : color::text);
  if (focused && !shown.empty()) {
    const int caret = std::min(medir(c, shown, 14, Peso::normal) + 16, field.w - reserve - 6);
    fill(c, field.at(caret, 11, 1, field.h - 22), color::text);
  }
  zona(c, id, field);
}

void paintCredenciales(Lienzo& c, Rect form, const loginState& login, const Idioma& t) {
  labelCampo(c, "mail", t.email, form.at(0, 378));
  campoLogin(c, "login:email", form.at(0, 402, form.w, 42), login.email, t.email, 0);

  labelCampo(c, "candado", t.pass, form.at(0, 460));
  const std::string password = login.mostrarPass ? login.pass : enmascarar(login.pass);
  campoLogin(c, "login:pass", form.at(0, 484, form.w, 42), password, t.pass, 28);

  const Rect eye = form.at(296, 492, 26, 26);
  if (c.hovering("ojo")) redondo(c, eye, color::track, 6);
  iconoCentrado(c, login.mostrarPass ? "ojo-off" : "ojo", eye, 18, color::muted);
  zona(c, "ojo", eye);
}

void paintRecordar(Lienzo& c, Rect row, const loginState& login, const Idioma& t) {
  const Rect box = row.at(0, 2, 16, 16);
  if (login.recordar) {
    redondo(c, box, color::accent, 4);
    poli(c, std::array{box.at(3, 8), box.at(7, 12), box.at(13, 4)}, color::white, 2);
  } else {
    caja(c, box, color::white, color::inputBorder, 4);
  }
  const int labelWidth = medir(c, t.recordar, 13, Peso::normal);
  textoIzq(c, t.recordar, row.at(22, 0, labelWidth + 8, row.h), 13, Peso::normal, color::text);
  zona(c, "recordar", row.at(0, 0, labelWidth + 30, row.h));

  const int linkWidth = medir(c, t.olvidado, 13, Peso::normal);
  textoDer(c, t.olvidado, row, 13, Peso::normal, color::accent);
  zona(c, "olvidado", row.at(row.w - 2 - linkWidth, 0, linkWidth + 4, row.h));
}

void paintMensaje(Lienzo& c, Rect row, const loginState& login) {
  if (login.error.empty()) {
    textoIzq(c, login.aviso, row, 12, Peso::normal, color::muted);
  } else {
    textoIzq(c, login.error, row, 12, Peso::negrita, color::danger);
  }
}

void paintSolicitar(Lienzo& c, Rect row, const Idioma& t) {
  const int questionWidth = medir(c, t.sinCuenta, 13, Peso::normal);
  const int linkWidth = medir(c, t.solicitar, 13, Peso::negrita);
  const int left = (row.w - 5 - questionWidth - linkWidth) / 2;
  const Rect link = row.at(left + questionWidth + 5, 0, linkWidth + 6, row.h);
  textoIzq(c, t.sinCuenta, row.at(left, 0, questionWidth + 4, row.h), 13, Peso::normal, color::muted);
  textoIzq(c, t.solicitar, link, 13, Peso::negrita, color::accent);
  zona(c, "solicitar", link);
}

void paintDescargar(Lienzo& c, Rect row, std::string_view label) {
  const int width = medir(c, label, 12, Peso::normal);
  const int left = (row.w - width - 22) / 2;
  icono(c, "descargar", row.at(left, 1), 16, color::muted);
  textoIzq(c, label, row.at(left + 22, 0, width + 6, row.h), 12, Peso::normal, color::accent);
  zona(c, "descargar", row.at(left - 4, 0, width + 30, row.h));
}

void paintServidor(Lienzo& c, Rect row, std::string_view text) {
  const int width = medir(c, text, 11, Peso::normal);
  const int left = (row.w - width) / 2;
  textoIzq(c, text, row.at(left, 0, width + 4, row.h), 11, Peso::normal, color::faint);
  zona(c, "servidor", row.at(left - 4, 0, width + 8, row.h));
}

}  // namespace

void logoMarca(Lienzo& c, Point at, int size) {
  const Rect badge{at.x, at.y, size, size};
  redondo(c, badge, color::accent, size / 4);
  textoCentro(c, "Q+", badge, size * 42 / 100, Peso::negrita, color::white);
}

void paintLogin(App& a, Lienzo& c) {
  const Idioma& t = textosLogin(a.ui.idioma);
  const loginState& login = a.ui.login;
  const Rect block = centrarModal(c, blockSize, 16);
  const Rect form = block.inset(formMargin, 0);
  const Rect page{0, block.y, c.ventana.w, block.h};
  const auto formRow = [&](int top, int height) { return form.at(0, top, form.w, height); };
  const auto pageRow = [&](int top, int height) { return page.at(0, top, page.w, height); };

  c.canvas.gradient(c.ventana, color::signInGradFrom, color::signInGradTo);
  logoMarca(c, page.at((page.w - 54) / 2, 0), 54);
  textoCentro(c, "Corvanda", pageRow(64, 30), 24, Peso::negrita, color::text);
  textoCentro(c, t.lema, pageRow(94, 18), 13, Peso::normal, color::muted);

  tarjeta(c, block.at(0, 130, block.w, 589));
  chipsIdioma(c, formRow(152, 26), {0, 1, 2}, a.ui.idioma);
  chipsIdioma(c, formRow(184, 26), {3, 4}, a.ui.idioma);
  textoIzq(c, t.titulo, formRow(226, 26), 20, Peso::negrita, color::text);
  textoIzq(c, t.subtitulo, formRow(256, 18), 13, Peso::normal, color::muted);
  botonGoogle(c, formRow(290, 44), t.google);
  separadorTexto(c, formRow(348, 16), t.separador);
  paintCredenciales(c, form, login, t);
  paintRecordar(c, formRow(538, 20), login, t);
  paintMensaje(c, formRow(568, 20), login);
  botonPrimario(c, "acceder", formRow(602, 44), t.acceder, 15, 10);
  separador(c, form.at(0, 660), form.w);
  paintSolicitar(c, formRow(679, 18), t);

  paintDescargar(c, pageRow(761, 18), t.descargar);
  paintServidor(c, pageRow(781, 16), fmt::format("{}: {}", t.servidor, a.cfg.ServerBase));
}

void clickLogin(App& a, const Pulsacion& p) {
  loginState& login = a.ui.login;
  if (const Notice* notice = std::ranges::find(notices, p.id, &Notice::id); notice != std::end(notices)) {
    login.aviso = notice->text;
    login.error.clear();
  } else if (p.id.starts_with("lang:")) {
    a.ui.idioma = p.dato;
  } else if (p.id == "ojo") {
    login.mostrarPass = !login.mostrarPass;
    enfocar(a, "login:pass");
  } else if (p.id == "recordar") {
    login.recordar = !login.recordar;
  } else if (p.id == "servidor") {
    configurarServidor(a);
  } else if (p.id == "acceder") {
    intentarLogin(a);
  } else {
    enfocar(a, p.id.starts_with("login:") ? p.id : "");
  }
}
