/*
 * Keeps the import's shared state consistent: closing resets it whole, v12Editado renews what
 * derives from the lines, and background answers enter only if still current.
 */
#include "billing/import_state.h"

#include <fmt/core.h>

namespace billing {

void v12Cerrar(App& a) {
  *a.ui.v12 = {};
  enfocar(a, "");
}

void v12Editado(v12State& s) {
  s.guardError.clear();
  s.resumen = {.importes = v12TotalesLineas(s.form.lineas)};
  for (const v12Linea& line : s.form.lineas) {
    if (!line.cuenta()) continue;
    if (line.prodID.empty()) ++s.resumen.nuevos;
    if (line.stock) ++s.resumen.conStock;
  }
}

void v12AgregarProducto(v12State& s, StockProducto product) {
  // The option must be built first, because the next line moves the product away.
  s.opciones.push_back({product.ID, product.Name});
  s.productos.push_back(std::move(product));
}

std::string v12NombreProducto(const v12State& s, std::string_view id) {
  const StockProducto* product = buscarPorID(s.productos, id);
  return product != nullptr ? product->Name : fmt::format("Producto {}", id);
}

void v12EnSegundoPlano(App& a, std::function<v12Entrega(APIClient&)> work) {
  const std::int64_t generation = ++a.ui.v12gen;
  const v12Fase phase = a.ui.v12->fase;
  const auto tasks = a.mw->tasks();
  // `a` may be gone before the task ends, so only the posted closure touches it: that one goes with the window.
  tasks->start([&a, tasks, client = a.cliente, work = std::move(work), generation, phase] {
    // The work runs here, in the background, while the capture is being built; only the delivery
    // is posted.
    tasks->post([&a, deliver = work(*client), generation, phase] {
      // A newer task or a change of phase makes this answer stale, and it is dropped.
      if (a.ui.v12gen != generation || a.ui.v12->fase != phase) return;
      deliver(a);
      invalidar(a);
    });
  });
}

}  // namespace billing
