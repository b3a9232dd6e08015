#include "api/web_design.h"

#include "api/requests.h"

inline namespace api {

void fields(auto& f, WebTheme& t) {
  f("bg_type", t.BgType);
  f("background", t.Background);
  f("primary", t.Primary);
  f("text_color", t.TextColor);
  f("anim_enabled", t.AnimEnabled);
}

void fields(auto& f, WebSection& s) {
  f("id", s.ID);
  f("type", s.Type);
  f("enabled", s.Enabled);
  f("animation", s.Animation);
  f("props", s.Props);
}

void fields(auto& f, WebDesignData& d) {
  f("theme", d.Theme);
  f("sections", d.Sections);
}

void fields(auto& f, WebDesign& w) {
  f("slug", w.Slug);
  f("design", w.Design);
}

Result<WebDesign> APIClient::WebDiseno() {
  return get<WebDesign>("/api/web-design");
}

Result<> APIClient::WebGuardarDiseno(const WebDesignData& design) {
  return send("PUT", "/api/web-design", Json::object({{"design", encode(design)}}));
}

}  // namespace api
