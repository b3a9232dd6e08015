/*
 * Builds the table of icon drawings, found by key. Small helpers turn grid coordinates into
 * GlyphShape values, drawGlyphs groups these into one list for each key, and glyphs() hands out
 * the finished table. Nothing is painted here: icono looks up a key, scales the shapes to the
 * wanted size and draws them in list order. Helpers for boxes reduce their input to two corners,
 * while strokes keep their whole path.
 */
#include "ui/glyphs.h"

#include <cmath>
#include <numbers>
#include <unordered_map>

namespace {

using Kind = GlyphShape::Kind;

// An open line through the points in their order. It needs at least two of them, because
// paintShape reads the first two points of a shape of any kind, strokes included.
GlyphShape path(std::vector<GridPoint> points) {
  return {Kind::stroke, std::move(points)};
}

GlyphShape line(GridPoint from, GridPoint to) {
  return path({from, to});
}

// Closes the outline by repeating the first point at the end, so a triangle is stored as four
// points. The list must not be empty, since front() is read from it.
GlyphShape loop(std::vector<GridPoint> points) {
  points.push_back(points.front());
  return path(std::move(points));
}

// Stored as the box around the curve: centre 12, 12 with radii 3.9 and 8.6 becomes the corners
// 8.1, 3.4 and 15.9, 20.6. The top left corner goes first, because the painter takes width and
// height as the second corner minus the first.
GlyphShape ellipse(GridPoint centre, double rx, double ry) {
  return {Kind::ring, {{centre.x - rx, centre.y - ry}, {centre.x + rx, centre.y + ry}}};
}

GlyphShape circle(GridPoint centre, double radius) {
  return ellipse(centre, radius, radius);
}

// Borrows the corners that circle works out and changes the kind, so the same box is filled
// instead of outlined. A radius of 1.1 around 12, 17.6 gives 10.9, 16.5 and 13.1, 18.7.
GlyphShape dot(GridPoint centre, double radius) {
  return {Kind::dot, circle(centre, radius).points};
}

// The radius is in grid units too and shrinks or grows with the icon. Left out, it is 0 and the
// corners are square. Swapped corners would give the box a negative width or height.
GlyphShape frame(GridPoint topLeft, GridPoint bottomRight, double radius = 0) {
  return {Kind::frame, {topLeft, bottomRight}, radius};
}

// A filled rectangle. It carries no radius, as the painter doesn't read one for this kind.
GlyphShape block(GridPoint topLeft, GridPoint bottomRight) {
  return {Kind::block, {topLeft, bottomRight}};
}

// Goes round the centre in ten steps of 36 degrees, taking a tip at radius 9 and a notch at 3.9 in
// turn. loop then joins the last notch to the first tip.
GlyphShape star() {
  std::vector<GridPoint> vertices;
  for (int i = 0; i < 10; ++i) {
    // The quarter turn taken off puts the first tip straight up, since y grows downwards: step 0
    // gives 12, 3 and step 1 about 14.29, 8.84.
    const double angle = i * std::numbers::pi / 5 - std::numbers::pi / 2;
    const double radius = i % 2 == 0 ? 9 : 3.9;
    vertices.push_back({12 + radius * std::cos(angle), 12 + radius * std::sin(angle)});
  }
  return loop(std::move(vertices));
}

std::unordered_map<std::string_view, Glyph> drawGlyphs() {
  // Shared with the shoulders by "barberos" and "usuario", so a change to either shape shows in
  // both icons.
  const GlyphShape head = circle({12, 7.4}, 3.4);
  // Left open at the bottom: both ends stop at y 20.5 with no line between them.
  const GlyphShape shoulders = path({{4.8, 20.5}, {4.8, 17.2}, {7.6, 14.4}, {16.4, 14.4}, {19.2, 17.2}, {19.2, 20.5}});
  // Eight points symmetrical about 12, 12, which is also the pupil's centre. "ojo-off" is the same
  // eye with a diagonal added, so the two icons match when one replaces the other.
  const GlyphShape eye =
      loop({{2, 12}, {6.5, 7.6}, {12, 6}, {17.5, 7.6}, {22, 12}, {17.5, 16.4}, {12, 18}, {6.5, 16.4}});
  const GlyphShape pupil = circle({12, 12}, 3.1);

  // The coordinates keep within 2 and 22, which leaves a margin for the width of the pen. Shapes
  // that should touch repeat the exact same numbers, as the lines of "stock" do with the corners
  // of its outline, because each point is rounded separately when scaled. A key must appear once:
  // the map keeps a single entry for it. The keys are views of string literals, which live as long
  // as the program.
  return {
      {"adicionales", {frame({4, 4}, {20, 20}, 4), line({12, 8}, {12, 16}), line({8, 12}, {16, 12})}},
      {"administracion",
       {line({3, 6.8}, {21, 6.8}), line({3, 12}, {21, 12}), line({3, 17.2}, {21, 17.2}), dot({9, 6.8}, 2.7),
        dot({15.5, 12}, 2.7), dot({8, 17.2}, 2.7)}},
      {"agenda",
       {frame({4, 5.5}, {20, 20.5}, 2.2), line({4.5, 10}, {19.5, 10}), line({8, 3}, {8, 7}), line({16, 3}, {16, 7})}},
      {"arena",
       {line({6, 4}, {18, 4}), line({6, 20}, {18, 20}), loop({{7, 4}, {17, 4}, {12, 12}}),
        loop({{7, 20}, {17, 20}, {12, 12}})}},
      {"atras", {line({19, 12}, {6, 12}), path({{11, 6}, {5, 12}, {11, 18}})}},
      {"bajar", {line({12, 5}, {12, 18}), path({{6.5, 12.5}, {12, 18}, {17.5, 12.5}})}},
      {"barberos", {head, shoulders}},
      {"buscar", {circle({10.2, 10.2}, 6), line({14.8, 14.8}, {20.5, 20.5})}},
      {"candado",
       {frame({5, 11}, {19, 20.5}, 2.2),
        path({{8, 11}, {8, 7.6}, {9.6, 4.6}, {12, 3.4}, {14.4, 4.6}, {16, 7.6}, {16, 11}})}},
      {"cerrar", {line({6, 6}, {18, 18}), line({18, 6}, {6, 18})}},
      {"check", {path({{5, 12.6}, {10, 17.6}, {19, 6.6}})}},
      {"chevron", {path({{7, 10}, {12, 15}, {17, 10}})}},
      {"clientes",
       {circle({9, 7.4}, 3.3), path({{2.6, 20.5}, {2.6, 17.4}, {5.6, 15}, {12.4, 15}, {15.4, 17.4}, {15.4, 20.5}}),
        circle({17.2, 8.6}, 2.6), path({{16.6, 15}, {18.6, 16.4}, {20.4, 18.6}, {20.4, 20.5}})}},
      {"compras",
       {path({{2.6, 4}, {5.6, 4}, {9, 15}, {18.6, 15}, {20.4, 7.4}, {6.8, 7.4}}), dot({10, 19.2}, 1.6),
        dot({17.2, 19.2}, 1.6)}},
      {"control", {circle({12, 12}, 8.5), line({12, 12}, {12, 6.8}), line({12, 12}, {16.2, 14.2})}},
      {"dashboard", {block({4, 13}, {8.7, 20.5}), block({9.7, 8}, {14.4, 20.5}), block({15.4, 3.5}, {20, 20.5})}},
      {"descargar",
       {frame({5, 4}, {19, 14}), line({2, 18}, {22, 18}), line({12, 7.5}, {12, 12.5}),
        path({{9.5, 10}, {12, 12.5}, {14.5, 10}})}},
      {"deshacer",
       {path({{8, 7}, {4, 11}, {8, 15}}), path({{4, 11}, {15, 11}, {18.5, 12.6}, {20.4, 15.4}, {20.4, 18}})}},
      {"devoluciones",
       {path({{8.5, 4.5}, {4, 9}, {8.5, 13.5}}),
        path({{4, 9}, {14, 9}, {17.6, 10.4}, {19.6, 13}, {19.6, 15.8}, {17.6, 18.4}, {14, 19.8}})}},
      {"escudo",
       {loop({{12, 3.2}, {19.4, 5.9}, {19.4, 11.4}, {12, 20.6}, {4.6, 11.4}, {4.6, 5.9}}),
        path({{8.6, 11.8}, {11, 14.4}, {15.6, 9}})}},
      {"etiqueta", {loop({{3.6, 11.4}, {11.4, 3.6}, {20.4, 3.6}, {20.4, 12.6}, {12.6, 20.4}}), dot({16.3, 7.7}, 1.5)}},
      {"facturacion",
       {loop({{6, 3}, {14, 3}, {19, 8}, {19, 21}, {6, 21}}), path({{14, 3}, {14, 8}, {19, 8}}),
        line({9, 12.5}, {16, 12.5}), line({9, 16.5}, {16, 16.5})}},
      {"fidelizacion",
       {frame({3.5, 8}, {20.5, 11.5}), frame({5, 11.5}, {19, 20.5}), line({12, 8}, {12, 20.5}), circle({8.4, 5.2}, 2.4),
        circle({15.6, 5.2}, 2.4)}},
      {"ganancias",
       {frame({3, 6.5}, {21, 17.5}, 2.2), circle({12, 12}, 2.4), line({6, 9.4}, {6, 14.6}),
        line({18, 9.4}, {18, 14.6})}},
      {"lapiz", {loop({{4, 20}, {4.5, 16.3}, {15.2, 5.6}, {18.4, 8.8}, {7.7, 19.5}}), line({13.8, 7}, {17, 10.2})}},
      {"mail", {frame({3, 5}, {21, 19}), path({{3.8, 6.4}, {12, 13}, {20.2, 6.4}})}},
      {"mano",
       {frame({7, 11}, {17, 21}, 2.6), line({11.5, 11}, {11.5, 4.4}), line({14.5, 11}, {14.5, 7.2}),
        path({{7, 15}, {4.6, 12.6}, {4.6, 11.2}})}},
      {"mas", {line({12, 5}, {12, 19}), line({5, 12}, {19, 12})}},
      {"menos", {line({5, 12}, {19, 12})}},
      {"menu", {line({4, 7}, {20, 7}), line({4, 12}, {20, 12}), line({4, 17}, {20, 17})}},
      {"morosos", {loop({{12, 3.4}, {21.6, 20.2}, {2.4, 20.2}}), line({12, 8.8}, {12, 14.8}), dot({12, 17.6}, 1.1)}},
      {"ojo", {eye, pupil}},
      {"ojo-off", {eye, pupil, line({4, 4}, {20, 20})}},
      {"papelera",
       {line({4, 7}, {20, 7}), line({9, 7}, {9, 4}), line({15, 7}, {15, 4}),
        path({{6.5, 7}, {7.5, 20.5}, {16.5, 20.5}, {17.5, 7}}), line({10.5, 10.5}, {10.5, 17.5}),
        line({13.5, 10.5}, {13.5, 17.5})}},
      {"printer",
       {frame({4, 9}, {20, 16}, 2), path({{7, 9}, {7, 4}, {17, 4}, {17, 9}}), frame({8, 15}, {16, 21}, 1.2)}},
      {"produccion", {frame({4.5, 4}, {19.5, 21}, 2), path({{8.2, 13}, {11, 16}, {16, 10}})}},
      {"reloj", {circle({12, 12}, 8.4), line({12, 7}, {12, 12}), line({12, 12}, {16, 14})}},
      {"salir",
       {path({{10, 4}, {5, 4}, {5, 20}, {10, 20}}), line({12, 12}, {20, 12}), path({{16, 8}, {20, 12}, {16, 16}})}},
      {"servicios",
       {circle({6.2, 6.6}, 2.8), circle({6.2, 17.4}, 2.8), line({8.8, 8.5}, {19.6, 15.6}),
        line({8.8, 15.5}, {19.6, 8.4})}},
      {"servidor",
       {frame({3.5, 4.5}, {20.5, 10.5}), frame({3.5, 13.5}, {20.5, 19.5}), dot({7.4, 7.5}, 0.9),
        dot({7.4, 16.5}, 0.9)}},
      {"siguiente", {line({5, 12}, {18, 12}), path({{13, 6}, {19, 12}, {13, 18}})}},
      {"soporte",
       {path({{5.5, 15}, {5.5, 11}, {7, 7.5}, {9.8, 5}, {12, 4.5}, {14.2, 5}, {17, 7.5}, {18.5, 11}, {18.5, 15}}),
        block({2.8, 12.5}, {7.4, 19.8}), block({16.6, 12.5}, {21.2, 19.8})}},
      {"stock",
       {loop({{12, 3}, {20.5, 7.5}, {20.5, 16.5}, {12, 21}, {3.5, 16.5}, {3.5, 7.5}}), line({12, 12}, {12, 21}),
        line({12, 12}, {3.5, 7.5}), line({12, 12}, {20.5, 7.5})}},
      {"subir", {line({12, 19}, {12, 6}), path({{6.5, 11.5}, {12, 6}, {17.5, 11.5}})}},
      {"subirArchivo",
       {line({12, 15}, {12, 4.5}), path({{7.6, 8.9}, {12, 4.5}, {16.4, 8.9}}), line({4, 14.5}, {4, 20}),
        line({4, 20}, {20, 20}), line({20, 20}, {20, 14.5})}},
      {"superadmin", {star()}},
      {"tpv", {frame({3, 5.5}, {21, 18.5}, 2.4), line({3.5, 10}, {20.5, 10}), line({6.5, 14.5}, {11.5, 14.5})}},
      {"trofeo",
       {loop({{7, 4}, {17, 4}, {16.4, 10.5}, {14.2, 13.2}, {9.8, 13.2}, {7.6, 10.5}}),
        path({{7.4, 5.8}, {4, 5.8}, {4.2, 8.4}, {6, 9.8}, {7.8, 10}}),
        path({{16.6, 5.8}, {20, 5.8}, {19.8, 8.4}, {18, 9.8}, {16.2, 10}}), line({12, 13.2}, {12, 17}),
        loop({{9, 17}, {15, 17}, {15.6, 20.6}, {8.4, 20.6}})}},
      {"usuario", {head, shoulders}},
      {"ventas",
       {loop({{6, 3}, {18, 3}, {18, 19.5}, {16, 21}, {14, 19.5}, {12, 21}, {10, 19.5}, {8, 21}, {6, 19.5}}),
        line({9, 8}, {15, 8}), line({9, 12}, {15, 12})}},
      {"web", {circle({12, 12}, 8.6), line({3.4, 12}, {20.6, 12}), ellipse({12, 12}, 3.9, 8.6)}},
      {"whatsapp", {frame({3.5, 4}, {20.5, 16.5}, 4.5), path({{8.5, 16.5}, {6.8, 21}, {12, 16.5}})}},
  };
}

}  // namespace

const std::unordered_map<std::string_view, Glyph>& glyphs() {
  // Built on the first call and kept until the program ends, so the reference stays valid between
  // paints. Being one table also matters to icono, which compares an iterator from one call with
  // the end() from another.
  static const auto table = drawGlyphs();
  return table;
}
