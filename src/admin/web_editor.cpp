/*
 * Edits the public web page: loads the design into a working copy, opens forms over it and sends
 * the whole design back. clickWebEditor takes the pressed id and acts on the page or hands it to
 * clickSeccion, which finds the section by index. Moves and deletions change a copy of the design,
 * while forms write into the working copy itself, so a failed form save leaves its change there
 * with dirty set. Both ways end in webGuardar, which reloads after a success.
 */
#include "admin/web_editor.h"

#include <array>
#include <charconv>
#include <chrono>

#include "app/dialogs.h"
#include "base/numbers.h"
#include "base/text.h"

namespace admin {
namespace {

constexpr std::size_t mostSections = 60;
constexpr const char* defaultAnimation = "fade";

const Opciones& tiposDeSeccion() {
  static const Opciones types{
      {"hero", "Hero / Portada"}, {"text", "Texto"},
      {"image", "Imagen"},        {"video", "Vídeo"},
      {"gallery", "Galería"},     {"services", "Servicios"},
      {"barbers", "Equipo"},      {"products", "Productos"},
      {"promos", "Promociones"},  {"testimonials", "Testimonios"},
      {"contact", "Contacto"},    {"social", "Redes sociales"},
      {"spacer", "Separador"},    {"html", "HTML libre"},
  };
  return types;
}

const Opciones& animaciones() {
  static const Opciones animations{
      {"none", "Sin animación"},      {"fade", "Fade"}, {"slide-up", "Slide-up"}, {"slide-left", "Slide-left"},
      {"slide-right", "Slide-right"}, {"zoom", "Zoom"}, {"bounce", "Rebote"},
  };
  return animations;
}

Opciones fondos() {
  return {{"color", "Color"}, {"gradient", "Degradado"}, {"image", "Imagen"}};
}

v10Campo campoVisible() {
  return {"visible", "Sección visible en la web", TipoCampo::interruptor, Ancho::fila};
}

v10Campo campoAnimacion() {
  return {"anim", "Animación al aparecer", TipoCampo::select, Ancho::fila, "", animaciones()};
}

// "sec_" and the nanoseconds of the present second, in base 36.
std::string nuevoID() {
  using namespace std::chrono;
  // The remainder is below 1,000,000,000, which takes at most six base 36 digits, so the eight
  // characters hold it and to_chars cannot run out of room. For example, 123456789 ns gives
  // "sec_21i3v9".
  const auto fraction = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()) % 1s;
  std::array<char, 8> digits{};
  return "sec_" + std::string(digits.data(), std::to_chars(digits.begin(), digits.end(), fraction.count(), 36).ptr);
}

void webCargar(App& a) {
  webEditorState& s = *a.ui.web;
  WebDesign page;
  // When recibir answers false, the slug, the design and dirty stay as they were; otherwise the
  // working copy is replaced, unsaved changes included.
  if (!s.carga.recibir(a.cliente->WebDiseno(), page)) return;
  s.slug = std::move(page.Slug);
  s.design = std::move(page.Design);
  s.dirty = false;
}

// What a successful save shows beside the subtitle, and on the status line.
struct Aviso {
  std::string msg;
  std::string estado;
};

// A success reloads, so that the screen shows what the service now holds.
Result<> webGuardar(App& a, const WebDesignData& design, const Aviso& notice) {
  if (Result<> saved = a.cliente->WebGuardarDiseno(design); !saved) return saved;
  // Cleared here too, because the save has been accepted even if the reload below fails and leaves
  // the flag alone.
  a.ui.web->dirty = false;
  webCargar(a);
  a.ui.web->msg = notice.msg;
  estado(a, notice.estado);
  return {};
}

// For actions without a form. A failure clears the message beside the subtitle, so an earlier
// success does not stay there next to the new error.
bool guardarSinDialogo(App& a, const WebDesignData& design, const Aviso& notice) {
  const Result<> saved = webGuardar(a, design, notice);
  if (!saved) {
    a.ui.web->msg.clear();
    estado(a, "Error al guardar: " + saved.error());
  }
  return saved.has_value();
}

// A form's change stays in the working copy when its save fails.
void guardarFormulario(App& a, const Aviso& notice) {
  // Set before the attempt: webGuardar clears it on success, so after a failure it still marks the
  // change as unsaved.
  a.ui.web->dirty = true;
  v10Concluir(a, webGuardar(a, a.ui.web->design, notice));
}

// Swaps in a copy, so a failed save does not leave the new order in the working copy. `from` must
// be a valid position, which clickSeccion has checked; only `to` is checked here.
void webMoverSeccion(App& a, std::size_t from, std::size_t to) {
  WebDesignData design = a.ui.web->design;
  // Moving the last section down ends here: with three sections, position 2 asks for 3.
  if (to >= design.Sections.size()) return;
  std::swap(design.Sections[from], design.Sections[to]);
  if (!guardarSinDialogo(a, design, {"Orden guardado.", "Orden de las secciones guardado."})) webCargar(a);
}

// `namesakes` sections had this one's id when the user was asked. A failed attempt may have deleted it all the same.
void borrarSeccion(App& a, const WebSection& doomed, std::size_t position, std::ptrdiff_t namesakes) {
  WebDesignData design = a.ui.web->design;
  std::vector<WebSection>& sections = design.Sections;
  // With two sections sharing the id, `namesakes` is 2. If a failed attempt did remove one, the
  // reload leaves 1, and the dialog closes instead of deleting the other.
  if (std::ranges::count(sections, doomed.ID, &WebSection::ID) < namesakes) return v10CerrarConfirm(a);

  // The position picks the right one among equal ids; the search by id is for a list that has
  // shifted since the question. It does find one, because the count above is at least `namesakes`,
  // which is 1 or more.
  const bool inPlace = position < sections.size() && sections[position].ID == doomed.ID;
  sections.erase(inPlace ? sections.begin() + static_cast<std::ptrdiff_t>(position)
                         : std::ranges::find(sections, doomed.ID, &WebSection::ID));
  const Aviso notice{"Sección eliminada.", "Sección «" + webTipoTexto(doomed.Type) + "» eliminada."};
  if (!v10Concluir(a, webGuardar(a, design, notice))) webCargar(a);
}

// The callback keeps its own copy of the section, because a reload replaces the vector that
// `section` refers to. `position` must be valid.
void webBorrarSeccion(App& a, std::size_t position) {
  const std::vector<WebSection>& sections = a.ui.web->design.Sections;
  const WebSection& section = sections[position];
  const auto namesakes = std::ranges::count(sections, section.ID, &WebSection::ID);
  v10Confirmar(
      a, {
             .titulo = "Eliminar sección",
             .texto = "¿Eliminar la sección «" + webTipoTexto(section.Type) + "»? Se borrará también su contenido.",
             .boton = "Eliminar",
             .peligro = Riesgo::peligro,
             .alConfirmar = [&a, section, position, namesakes] { borrarSeccion(a, section, position, namesakes); },
         });
}

void guardarTema(App& a) {
  // The whole theme is rebuilt from the form, so a member left out here would be reset to its
  // default.
  a.ui.web->design.Theme = {
      .BgType = orElse(v10Valor(a, "bg"), "color"),
      .Background = v10Valor(a, "fondo"),
      .Primary = v10Valor(a, "primario"),
      .TextColor = v10Valor(a, "texto"),
      .AnimEnabled = v10Bool(a, "anim"),
  };
  guardarFormulario(a, {"Tema guardado.", "Tema de la web guardado."});
}

void webFormTema(App& a) {
  const WebTheme& theme = a.ui.web->design.Theme;
  v10Formulario(a, {
                       .titulo = "Tema de la web",
                       .icono = "web",
                       .campos = {{"bg", "Tipo de fondo", TipoCampo::select, Ancho::media, "", fondos()},
                                  {"anim", "Animaciones activadas", TipoCampo::interruptor},
                                  {"fondo", "Color / degradado de fondo", TipoCampo::texto, Ancho::media, "#f5f5f7"},
                                  {"primario", "Color primario", TipoCampo::texto, Ancho::media, "#0071e3"},
                                  {"texto", "Color de texto", TipoCampo::texto, Ancho::fila, "#1d1d1f"}},
                       .vals = {{"bg", orElse(theme.BgType, "color")},
                                {"fondo", theme.Background},
                                {"primario", theme.Primary},
                                {"texto", theme.TextColor}},
                       .bools = {{"anim", theme.AnimEnabled}},
                       .alGuardar = [&a] { guardarTema(a); },
                   });
}

void leerSeccion(const App& a, WebSection& section) {
  section.Enabled = v10Bool(a, "visible");
  section.Animation = orElse(v10Valor(a, "anim"), defaultAnimation);
}

// Nothing reloads the working copy while a form is open, so the position still holds.
void guardarSeccion(App& a, std::size_t position) {
  WebSection& section = a.ui.web->design.Sections[position];
  leerSeccion(a, section);
  // The notice is built before the save, while `section` is still valid; the reload inside
  // replaces the vector.
  guardarFormulario(a, {"Sección guardada.", "Sección «" + webTipoTexto(section.Type) + "» guardada."});
}

void webFormSeccion(App& a, std::size_t position) {
  const WebSection& section = a.ui.web->design.Sections[position];
  const std::string label = webTipoTexto(section.Type);
  v10Formulario(
      a, {
             .titulo = "Sección · " + label,
             .icono = "servicios",
             .campos = {{"tipo", "Tipo de sección", TipoCampo::fijo, Ancho::fila}, campoVisible(), campoAnimacion()},
             .vals = {{"tipo", label}, {"anim", orElse(section.Animation, defaultAnimation)}},
             .bools = {{"visible", section.Enabled}},
             .ancho = 540,
             .alGuardar = [&a, position] { guardarSeccion(a, position); },
         });
}

// The form has one id, so a retry updates the section that the failed attempt appended.
void anadirSeccion(App& a, const std::string& id) {
  std::vector<WebSection>& sections = a.ui.web->design.Sections;
  WebSection* section = buscarPorID(sections, id);
  if (section == nullptr) {
    // Applies to a new section alone, so a retry of the sixtieth is not refused. It returns before
    // anything changes.
    if (sections.size() >= mostSections) return v10Error(a, "La web ya tiene el máximo de 60 secciones.");
    section = &sections.emplace_back(WebSection{.ID = id, .Props = Json::object()});
  }
  section->Type = orElse(v10Valor(a, "tipo"), "text");
  leerSeccion(a, *section);
  guardarFormulario(a, {"Sección añadida (sin contenido: edítala en la web).",
                        "Sección «" + webTipoTexto(section->Type) + "» añadida."});
}

void webFormNuevaSeccion(App& a) {
  v10Formulario(a, {
                       .titulo = "Añadir sección",
                       .icono = "servicios",
                       .campos = {{"tipo", "Tipo de sección", TipoCampo::select, Ancho::fila, "", tiposDeSeccion()},
                                  campoAnimacion(),
                                  campoVisible()},
                       .vals = {{"tipo", "text"}, {"anim", defaultAnimation}},
                       .bools = {{"visible", true}},
                       .ancho = 540,
                       .alGuardar = [&a, id = nuevoID()] { anadirSeccion(a, id); },
                   });
}

void clickSeccion(App& a, std::string_view id) {
  // "we-sec-up:3" gives 3. A last part that is not a number becomes -1 and is dropped by the range
  // check, as is an index beyond the present list.
  const std::int64_t index = readInteger(split(id, ':').back()).value_or(-1);
  if (index < 0 || index >= std::ssize(a.ui.web->design.Sections)) return;
  const auto position = static_cast<std::size_t>(index);
  if (id.starts_with("we-sec-edit:")) webFormSeccion(a, position);
  // At 0, position - 1 would wrap round to the largest unsigned value. The move down leaves its
  // limit to webMoverSeccion.
  if (id.starts_with("we-sec-up:") && position > 0) webMoverSeccion(a, position, position - 1);
  if (id.starts_with("we-sec-down:")) webMoverSeccion(a, position, position + 1);
  if (id.starts_with("we-sec-del:")) webBorrarSeccion(a, position);
}

}  // namespace

std::string webTipoTexto(std::string_view type) {
  return orElse(textoOpcion(tiposDeSeccion(), type), orElse(type, "Sección"));
}

std::string webAnimTexto(std::string_view animation) {
  return orElse(textoOpcion(animaciones(), animation), guion(animation));
}

std::string webBgTexto(std::string_view background) {
  return orElse(textoOpcion(fondos(), background), "Color");
}

void webEntrar(App& a) {
  *a.ui.web = {};
  webCargar(a);
}

// Answers true for every id that starts with "we-", even one that leads to no action.
bool clickWebEditor(App& a, const Pulsacion& p) {
  webEditorState& s = *a.ui.web;
  if (!p.id.starts_with("we-")) return false;

  if (p.id == "we-refrescar") {
    webCargar(a);
    s.msg.clear();
  } else if (p.id == "we-reintentar") {
    // Handled ahead of the loaded check, or the retry offered after a failed load would be
    // refused.
    webCargar(a);
  } else if (!s.carga.cargado) {
    estado(a, "No se pudo cargar la sección");  // saving now would erase the public page
  } else if (p.id == "we-guardar") {
    guardarSinDialogo(a, s.design, {"Diseño guardado.", "Diseño de la web guardado."});
  } else if (p.id == "we-tema" || p.id == "we-tema-editar") {
    webFormTema(a);
  } else if (p.id == "we-sec-add") {
    webFormNuevaSeccion(a);
  } else {
    clickSeccion(a, p.id);
  }
  return true;
}

}  // namespace admin
