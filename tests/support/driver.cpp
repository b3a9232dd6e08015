/*
 * Feeds user input to the application's window events and reads back what it paints. A lookup by
 * id first paints a frame, then searches app.ui.zonas for a point where a press would really reach
 * that zone, and the press goes to that point. Background work stays in the fake window's queue
 * until runTasks(), while closures already posted are delivered after each press or key. The same
 * paint path serves the recording canvas, which the lookups use, and the offscreen canvas behind
 * the pictures.
 */
#include "support/driver.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

#include "app/main_window.h"
#include "app/navigation.h"
#include "app/session.h"
#include "base/text.h"
#include "base/utf8.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "platform/process.h"
#include "screens.h"

namespace {

constexpr int longestField = 500;
// Bounds the searches by wheel, so that a zone or option that never shows ends in an exception and
// not in an endless loop.
constexpr int longestScroll = 1000;

Point centreOf(Rect rect) {
  return rect.at(rect.w / 2, rect.h / 2);
}

}  // namespace

// The order matters: `sandbox` is the first member, so the home folder is already a throw-away one
// when the configuration is saved. The address of the service and the sign-in variables must be in
// place before arrancar().
Driver::Driver(const DriverOptions& options)
    : sandbox(options.now),
      service({.password = std::string(password)}),
      app{todasLasPantallas()},
      events_(eventosDeVentana(app)) {
  saveConfig({.ServerBase = service.url()}).value();
  if (!options.autoLogin.empty()) {
    setenv("CRVX_AUTOLOGIN", "1", 1);
    setenv("CRVX_EMAIL", options.autoLogin.c_str(), 1);
    setenv("CRVX_PASS", std::string(password).c_str(), 1);
  }
  arrancar(app);

  auto fake = std::make_unique<FakeWindow>();
  // The raw pointer is taken before the move. From then on the window belongs to the application
  // and `window` only observes it.
  window = fake.get();
  adoptarVentana(app, std::move(fake));
}

// Held requests are let go first, or join() could wait for ever on a task whose request is held.
// Discarding comes last because a task may still post while it finishes.
Driver::~Driver() {
  service.release();
  window->held->join();
  window->held->discard();
}

void Driver::signIn(std::string_view email) {
  retype("login:email", email);
  retype("login:pass", password);
  press("acceder");
  // Looks at the result straight after the press, without runTasks(), and passes on the form's own
  // error message.
  if (app.ui.pantalla != Fase::aplicacion) throw std::runtime_error(app.ui.login.error);
}

// Navigation zones are numbered by position, so the third section is `nav:2`. An unknown route
// gives the number just past the last section, and press() throws unless such a zone is painted.
// The pointer stands over the sidebar, so the wheel turns that list.
void Driver::go(std::string_view route) {
  const auto sections = navSecciones();
  const auto row = std::ranges::find(sections, route, &Seccion::ruta);
  const std::string id = fmt::format("nav:{}", row - sections.begin());
  for (const Wheel direction : {Wheel::up, Wheel::down}) {
    for (std::size_t i = 0; i < sections.size() && !canPress(id); ++i) wheel(direction, Point{100, 300});
  }
  press(id);
}

std::optional<Point> Driver::pressablePoint(std::string_view id) {
  painted();
  for (const Zona& zone : app.ui.zonas) {
    if (zone.id != id) continue;
    const Rect r = zone.rect;
    // A zone that is partly covered still counts if its centre, its first pixel or its last one is
    // free. The last is at w - 1, h - 1, since w and h already lie outside.
    for (const Point point : {centreOf(r), r.origin(), r.at(r.w - 1, r.h - 1)}) {
      if (pulsacionEn(app.ui.zonas, point).id == id) return point;
    }
  }
  return std::nullopt;
}

Point Driver::pointOf(std::string_view id) {
  if (const auto point = pressablePoint(id)) return *point;
  throw std::runtime_error(fmt::format("\"{}\" is hidden or covered. Painted zones: {}", id, join(zoneIds(), " ")));
}

void Driver::press(std::string_view id) {
  pressAt(pointOf(id));
}

void Driver::rightPress(std::string_view id) {
  pressAt(pointOf(id), platform::MouseButton::right);
}

void Driver::pressAt(Point point, platform::MouseButton button) {
  events_.mouseDown(point, button);
  // Runs what the press has posted, on this thread. Work that it only started goes on waiting for
  // runTasks().
  window->held->deliver();
}

void Driver::hover(std::string_view id) {
  events_.mouseMove(pointOf(id));
}

void Driver::type(std::string_view text) {
  // Sends one event for each code point, not each byte: "ñ" is one character. Nothing is delivered
  // here, so posted closures wait for the next press, key or runTasks().
  for (const char32_t character : utf8::decode(text)) events_.character(character);
}

void Driver::key(Key key) {
  events_.keyDown(key);
  window->held->deliver();
}

bool Driver::wheel(Wheel direction, std::optional<Point> pointer) {
  painted();
  return events_.wheel(direction, pointer.value_or(Point{size.w / 2, size.h / 2}));
}

void Driver::retype(std::string_view id, std::string_view text) {
  press(id);
  // The keys go straight to the events, past key(), so nothing is delivered between the deletions.
  for (int i = 0; i < longestField; ++i) events_.keyDown(Key::backspace);
  type(text);
}

void Driver::choose(std::string_view id, std::string_view label) {
  press(id);
  for (int i = 0; i < longestScroll; ++i) {
    // The open list is painted last, so its options are the last texts.
    const auto& all = painted();
    // Searching from the end finds the option even when the same label is also painted in the page
    // beneath or in the closed field.
    const auto option = std::ranges::find(all.rbegin(), all.rend(), label, &PaintedText::text);
    if (option != all.rend()) {
      // A copy, because press() paints again and the zones are renewed. A text that lies outside
      // any option's zone does not count, and the wheel is turned once more.
      const std::string zone = pulsacionEn(app.ui.zonas, centreOf(option->rect)).id;
      if (zone.contains("opt:") || zone.starts_with("pos-dd:")) return press(zone);
    }
    wheel(Wheel::down);
  }
  throw std::runtime_error(fmt::format("\"{}\" has no option \"{}\"", id, label));
}

void Driver::scrollTo(std::string_view id) {
  for (const Wheel direction : {Wheel::down, Wheel::up}) {
    for (int i = 0; i < longestScroll; ++i) {
      if (canPress(id)) return;
      wheel(direction);
    }
  }
  // Neither direction has uncovered the zone, so this call is here for its exception, which lists
  // the painted zones.
  pointOf(id);
}

// join() returns once the tasks have ended, so what they posted is there to deliver. A task that a
// delivered closure starts waits for the next call.
void Driver::runTasks() {
  window->held->release();
  window->held->join();
  window->held->deliver();
}

bool Driver::canPress(std::string_view id) {
  return pressablePoint(id).has_value();
}

std::vector<std::string> Driver::zoneIds(std::string_view prefix) {
  painted();
  std::vector<std::string> ids;
  for (const Zona& zone : app.ui.zonas) {
    if (zone.id.starts_with(prefix)) ids.push_back(zone.id);
  }
  return ids;
}

// The reference is to the one recording, which the next call clears and fills again. A caller that
// needs the texts for longer must copy them, as texts() does.
const std::vector<PaintedText>& Driver::painted() {
  recording_.texts.clear();
  paintOn(recording_);
  return recording_.texts;
}

std::vector<std::string> Driver::texts() {
  std::vector<std::string> all;
  for (const PaintedText& text : painted()) all.push_back(text.text);
  return all;
}

// The fragment must lie within one painted text; words painted separately are not joined.
bool Driver::shows(std::string_view fragment) {
  return std::ranges::any_of(painted(), [&](const PaintedText& text) { return text.text.contains(fragment); });
}

std::vector<std::string> Driver::takeRequests() {
  std::vector<std::string> lines;
  for (const standin::Request& request : service.requests()) lines.push_back(request.line());
  service.clearRequests();
  return lines;
}

standin::Request Driver::lastRequest(std::string_view start) const {
  const auto requests = service.requests();
  // Goes from the newest backwards, and leaves the log as it was.
  for (auto request = requests.rbegin(); request != requests.rend(); ++request) {
    if (request->line().starts_with(start)) return *request;
  }
  throw std::runtime_error(fmt::format("no request starts with \"{}\"", start));
}

void Driver::paintOn(platform::Canvas& canvas) {
  events_.paint(canvas, size);
}

Image Driver::picture() {
  const auto offscreen = platform::makeOffscreenCanvas(size);
  paintOn(offscreen->canvas());
  return offscreen->snapshot();
}

void Driver::savePng(std::string_view path) {
  platform::createFolders(platform::parentFolder(path)).value();
  platform::writeFile(path, platform::encodePng(picture()).value(), platform::Readers::everyone).value();
}

void Driver::photograph(std::string_view name) {
  const std::string folder = platform::environment("CORVANDEX_PICTURES");
  if (folder.empty()) return;

  // Painting at another size bounds the scrolls anew, and the journey must go on as if nothing had happened.
  const auto before = std::tuple(size, app.ui.vscroll, app.ui.sidebarScroll);
  for (const Size pictureSize : {usualWindow, smallestWindow}) {
    size = pictureSize;
    savePng(platform::joinPath(folder, fmt::format("{}-{}.png", name, size.w)));
    // Restored after each picture, so the second one starts from the same scroll as the first and
    // the name's width, 1400 or 1080, is the only other difference.
    std::tie(size, app.ui.vscroll, app.ui.sidebarScroll) = before;
  }
}
