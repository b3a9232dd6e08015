/*
 * Builds the registry that ties each route to the functions that enter, paint and serve its
 * screen, and gathers the overlays that can lie above them. The screens are plain entries in a
 * table, looked up by their route. The overlays are listed three times, because painting, pointer
 * input and keys each go through them in an order of their own. The whole registry is built on
 * first use and is constant from then on.
 */
#include "screens.h"

#include "admin/bot.h"
#include "admin/shop.h"
#include "admin/support.h"
#include "admin/tenants.h"
#include "admin/web_editor.h"
#include "agenda/book.h"
#include "agenda/home.h"
#include "agenda/production.h"
#include "agenda/time_clock.h"
#include "app/dialogs.h"
#include "billing/dialogs.h"
#include "billing/import.h"
#include "billing/invoices.h"
#include "billing/purchases.h"
#include "billing/stock.h"
#include "catalog/loyalty.h"
#include "catalog/record_form.h"
#include "pos/caches.h"
#include "pos/counter.h"
#include "records/debts.h"
#include "records/dialogs.h"
#include "records/earnings.h"
#include "records/returns.h"
#include "records/sales_history.h"

namespace {

// Four routes share these functions, and the route is the only thing that differs between their
// entries. A change made here reaches services, add-ons, barbers and customers alike.
Pantalla pantallaCatalogo(std::string_view ruta) {
  return {
      .ruta = ruta,
      .entrar = catalog::catEntrar,
      .paint = catalog::paintCatalogo,
      .click = catalog::clickCatalogo,
      .campos = {catalog::catCampoBuscar()},
      .rueda = catalog::catRuedaLista,
  };
}

// Members an entry leaves out keep their defaults, so a screen names just the hooks it needs.
// Designated initializers must follow the order in which `Pantalla` declares its members, and an
// entry that breaks this order does not compile. A route must be spelt exactly as the code that
// navigates to it spells it, such as "sales/pos" for the new sale button of the history.
std::vector<Pantalla> pantallas() {
  return {
      // Point of sale
      {
          .ruta = "sales/pos",
          .paint = pos::paintPOS,
          .click = pos::clickPOS,
          .campos = pos::posCampos(),
          .rueda = pos::posRueda,
          .escape = pos::posEscape,
          .desplazaPagina = false,
          .antesDeIr = pos::posAntesDeIr,
          .cargarSesion = pos::cargarDatosPOS,
      },

      // Appointments and staff
      {.ruta = "home", .entrar = agenda::homeEntrar, .paint = agenda::paintHome, .click = agenda::clickHome},
      {.ruta = "appointments",
       .entrar = agenda::ageEntrar,
       .paint = agenda::paintAgenda,
       .click = agenda::clickAgenda,
       .reiniciarVista = agenda::ageReiniciarVista,
       .rueda = agenda::ageRuedaDD},
      {.ruta = "barber-panel",
       .entrar = agenda::prodEntrar,
       .paint = agenda::paintProduccion,
       .click = agenda::clickProduccion,
       .reiniciarVista = agenda::prodReiniciarVista,
       .rueda = agenda::prodRuedaDD},
      {.ruta = "time-control",
       .entrar = agenda::horEntrar,
       .paint = agenda::paintHorario,
       .click = agenda::clickHorario},

      // Catalogue and loyalty
      pantallaCatalogo("services"),
      pantallaCatalogo("service-addons"),
      pantallaCatalogo("barbers"),
      pantallaCatalogo("customers"),
      {.ruta = "loyalty", .entrar = catalog::loyCargar, .paint = catalog::paintLoyalty, .click = catalog::clickLoyalty},

      // Sales records
      {.ruta = "sales",
       .entrar = records::salesEntrar,
       .paint = records::paintVentas,
       .click = records::clickVentas,
       .reiniciarVista = records::reiniciarVistasV08,
       .campos = {campoDeBusqueda("sal-buscar", records::salesBusqueda)},
       .rueda = records::salesRuedaDD},
      {.ruta = "sales/returns",
       .entrar = records::devEntrar,
       .paint = records::paintDevoluciones,
       .click = records::clickDevoluciones},
      {.ruta = "sales/debts",
       .entrar = records::debEntrar,
       .paint = records::paintDeudas,
       .click = records::clickDeudas},
      {.ruta = "profit",
       .entrar = records::profitCargar,
       .paint = records::paintGanancias,
       .click = records::clickGanancias},

      // Invoices
      {.ruta = "invoices",
       .entrar = billing::facEntrar,
       .paint = billing::paintFacturas,
       .click = billing::clickFacturas,
       .reiniciarVista = billing::facReiniciarVista,
       .campos = {campoDeBusqueda("fac-buscar", billing::facBusqueda)},
       .rueda = billing::facRuedaDD},

      // Purchases and stock
      {.ruta = "purchase-invoices",
       .entrar = billing::compEntrar,
       .paint = billing::paintCompras,
       .click = billing::clickCompras,
       .reiniciarVista = billing::compReiniciarVista},
      {.ruta = "stock",
       .entrar = billing::stEntrar,
       .paint = billing::paintStock,
       .click = billing::clickStock,
       .reiniciarVista =
           [](App& a) {
             // The hook takes a single function, and this screen has two resets to run, so the
             // lambda joins them.
             billing::stReiniciarVista(a);
             billing::reiniciarVistasV12(a);
           },
       .campos = {campoDeBusqueda("st-buscar", billing::stBusqueda)},
       .rueda = billing::stRuedaDD},

      // Administration
      {.ruta = "admin", .entrar = admin::admEntrar, .paint = admin::paintAdmin, .click = admin::clickAdmin},

      // Online services
      {.ruta = "bot-agent", .entrar = admin::botEntrar, .paint = admin::paintBot, .click = admin::clickBot},
      {.ruta = "web-editor",
       .entrar = admin::webEntrar,
       .paint = admin::paintWebEditor,
       .click = admin::clickWebEditor},
      {.ruta = "super-admin",
       .entrar = admin::superEntrar,
       .paint = admin::paintSuperAdmin,
       .click = admin::clickSuperAdmin},
      {.ruta = "support", .entrar = admin::supEntrar, .paint = admin::paintSoporte, .click = admin::clickSoporte},
  };
}

// Each overlay is made once and then copied into the three orders, so all of them work with the
// same set of functions.
Registro registrar() {
  const Superposicion cita = agenda::superposicionCita();

  // This overlay is put together here from the catalogue's functions, while the other five arrive
  // ready made from a function of their own.
  const Superposicion catalogo{
      .abierta = catalog::catOverlayAbierto,
      .paint = catalog::paintCatalogoOverlay,
      .click = catalog::clickCatalogoModal,
      .teclaEspecial = catalog::catTeclaEspecial,
      .teclea = catalog::catTeclea,
      .borrar = catalog::catBorrar,
      .rueda = catalog::catRuedaModal,
  };

  const Superposicion ventas = records::superposicionV08();

  const Superposicion facturacion = billing::superposicionV09();

  const Superposicion importacion = billing::superposicionV12();

  const Superposicion generica = superposicionV10();

  // A new overlay has to go into all three lists: left out of one, it would be painted but get no
  // clicks, or get clicks but no keys. The import overlay is painted last and so lies on top, and
  // it comes first for input and for keys. The other orders are not simply the painting order
  // reversed, as the generic overlay shows: it is painted after billing yet comes after it for
  // input too. Do not derive one list from another.
  return {
      .pantallas = pantallas(),
      .ordenPintado = {catalogo, cita, ventas, facturacion, generica, importacion},
      .ordenEntrada = {importacion, cita, catalogo, ventas, facturacion, generica},
      .ordenTeclas = {importacion, ventas, facturacion, generica, cita, catalogo},
  };
}

}  // namespace

// The local static is built on the first call, and the language guarantees that this happens once
// even if threads race to it. The reference stays valid while the program runs. Functions called
// while building, such as `posCampos`, run only that once, so their answers cannot change later.
const Registro& todasLasPantallas() {
  static const Registro registro = registrar();
  return registro;
}
