// The import's record, and what its three phases share.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "billing/import_draft.h"

namespace billing {

enum class v12Fase { cerrada, lectura, revision, resultado };

// What the lines of the review add up to.
struct v12Resumen {
  v12Importes importes;
  int nuevos = 0;    // products that saving will create
  int conStock = 0;  // lines that go into stock
};

inline constexpr std::string_view productoNuevo = "— Crear producto nuevo —";

struct v12State {
  v12Fase fase = v12Fase::cerrada;

  std::string archivo;
  bool leyendo = false;
  std::string error;
  bool sinTexto = false;  // the service found nothing in the file

  v12Borrador form;
  v12Resumen resumen;  // kept by `v12Editado`
  std::vector<StockProducto> productos;
  Opciones opciones{{"", std::string(productoNuevo)}};  // and then `productos`
  std::string prodError;                                // why there are none
  Desplegable dd;                                       // named after the index of its line
  int lscroll = 0;                                      // the first line shown
  int vis = 0;                                          // how many fit; 0 until they are painted
  bool guardando = false;
  std::string guardError;

  std::string resTitulo;
  std::vector<std::string> resLineas;

  int lineas() const { return static_cast<int>(form.lineas.size()); }
};

void v12Cerrar(App& a);

// After every change to the form: forgets the last complaint about it and adds it up again.
void v12Editado(v12State& s);

void v12AgregarProducto(v12State& s, StockProducto product);
std::string v12NombreProducto(const v12State& s, std::string_view id);

// What a background task hands to the interface thread.
using v12Entrega = std::function<void(App&)>;

// Runs `work` in the background; it must own all it uses but the client. What it answers is dropped if the import
// has meanwhile been closed, has changed phase or has started another task.
void v12EnSegundoPlano(App& a, std::function<v12Entrega(APIClient&)> work);

}  // namespace billing
