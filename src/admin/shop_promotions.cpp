// The promotion notices that customers see.
#include "admin/shop.h"
#include "api/display.h"
#include "app/dialogs.h"
#include "base/text.h"
#include "ui/kit.h"

namespace admin {
namespace {

constexpr catColumna columns[] = {{"Título", 0, 2}, {"Descripción", 0, 3}, {"Fecha", 120}, {"", 86}};

std::string descripcion(const Promo& promo) {
  return orElse(promo.Description, orElse(promo.Message, ""));
}

std::optional<Promo> buscarPromo(App& a, std::string_view id) {
  if (const Promo* promo = buscarPorID(a.ui.adm->promos, id)) return *promo;
  estado(a, "Promoción no encontrada.");
  return std::nullopt;
}

void guardarPromo(App& a, const std::optional<Promo>& edited) {
  if (v10Valor(a, "titulo").empty()) return v10Error(a, "El título es obligatorio.");
  const Json body = Json::object({
      {"title", v10Valor(a, "titulo")},
      {"description", v10Valor(a, "desc")},
      {"link_url", v10Valor(a, "url")},
      {"link_label", v10Valor(a, "etiqueta")},
  });
  if (edited)
    return v10Terminar(a, a.cliente->ActualizarPromo(edited->ID, body), admCargarPromos, "Promoción actualizada.");
  v10Terminar(a, a.cliente->CrearPromo(body), admCargarPromos, "Promoción creada.");
}

void admFormPromo(App& a, const std::optional<Promo>& edited) {
  const Promo promo = edited.value_or(Promo{});
  v10Formulario(a,
                {
                    .titulo = edited ? "Editar Promoción" : "Nueva Promoción",
                    .icono = "etiqueta",
                    .campos = {{"titulo", "Título *", TipoCampo::texto, Ancho::fila, "Ej. 2x1 en cortes entre semana"},
                               {"desc", "Descripción", TipoCampo::texto, Ancho::fila, "Texto que verá el cliente"},
                               {"url", "Enlace (opcional)", TipoCampo::texto, Ancho::media, "https://…"},
                               {"etiqueta", "Texto del enlace", TipoCampo::texto, Ancho::media, "Reservar"}},
                    .vals = {{"titulo", promo.Title},
                             {"desc", descripcion(promo)},
                             {"url", promo.LinkURL},
                             {"etiqueta", promo.LinkLabel}},
                    .ancho = 640,
                    .alGuardar = [&a, edited] { guardarPromo(a, edited); },
                });
}

void admBorrarPromo(App& a, const Promo& promo) {
  v10Confirmar(a, {
                      .titulo = "Eliminar promoción",
                      .texto = "¿Eliminar la promoción «" + orElse(promo.Title, promo.ID) + "»? No se puede deshacer.",
                      .boton = "Eliminar",
                      .peligro = Riesgo::peligro,
                      .alConfirmar =
                          [&a, id = promo.ID] {
                            v10Terminar(a, a.cliente->BorrarPromo(id), admCargarPromos, "Promoción eliminada.");
                          },
                  });
}

void paintPromo(Lienzo& c, const Tabla& table, Rect row, const Promo& promo) {
  const Rect actions = table.celda(3, row);
  textoIzq(c, guion(promo.Title), table.hueco(0, row, 22), 13, Peso::negrita, color::text);
  textoIzq(c, guion(descripcion(promo)), table.hueco(1, row, 22), 12, Peso::normal, color::muted);
  textoIzq(c, fechaBonita(promo.CreatedAt), table.hueco(2, row), 12, Peso::normal, color::text2);
  catBotonFila(c, "adm-promo-edit:" + promo.ID, actions.at(11, 8, 28, 28), "lapiz");
  catBotonFila(c, "adm-promo-del:" + promo.ID, actions.at(41, 8, 28, 28), "papelera", Riesgo::peligro);
}

}  // namespace

void admCargarPromos(App& a) {
  a.ui.adm->cargaPromos.recibir(a.cliente->Promos(), a.ui.adm->promos);
}

bool clickAdmPromociones(App& a, const Pulsacion& p) {
  if (p.id == "adm-promos-reintentar") {
    admCargarPromos(a);
  } else if (p.id == "adm-promo-nueva") {
    admFormPromo(a, std::nullopt);
  } else if (const auto edited = p.tras("adm-promo-edit:")) {
    if (const auto promo = buscarPromo(a, *edited)) admFormPromo(a, promo);
  } else if (const auto deleted = p.tras("adm-promo-del:")) {
    if (const auto promo = buscarPromo(a, *deleted)) admBorrarPromo(a, *promo);
  } else {
    return false;
  }
  return true;
}

int admAltoPromociones(const adminState& s) {
  return altoTitular + altoListado(s.promos.size());
}

void admPintarPromociones(Lienzo& c, const adminState& s, Rect page) {
  if (!cargadoOAviso(c, s.cargaPromos, page, "adm-promos-reintentar")) return;
  const Rect body = tarjetaTitulada(c, page, "etiqueta", "Promociones");
  botonPrimarioIcono(c, "adm-promo-nueva", page.at(page.w - 188, 12, 170, 30), "Nueva promoción", "mas", 12);
  listado(c, body, columns, s.promos.size(), "No hay promociones",
          [&](const Tabla& table, std::size_t i, Rect row) { paintPromo(c, table, row, s.promos[i]); });
}

}  // namespace admin
