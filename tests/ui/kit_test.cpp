/*
 * Exercises the kit's widgets against a canvas that records shapes instead of painting them. Each
 * test paints through a Lienzo, then checks what came out: rectangles and points on the canvas, or
 * the zones that decide which id a press lands on. Geometry is compared exactly, so a change of
 * one unit in a widget's layout fails here. The last test leaves the canvas aside and checks where
 * downloads are saved, inside a sandbox folder.
 */
#include "ui/kit.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"
#include "ui/downloads.h"

using testing::ElementsAre;

namespace {

// Fills and outlines share one list in painting order, so rects.back() is the last rectangle
// painted of either kind. Points of successive lines run together, and pen keeps just the width of
// the latest line.
struct ShapeCanvas : RecordingCanvas {
  std::vector<Rect> rects;
  std::vector<Point> points;
  int pen = 0;

  void fillRect(Rect rect, Color, int) override { rects.push_back(rect); }
  void strokeRect(Rect rect, Color, int, int) override { rects.push_back(rect); }
  void polyline(std::span<const Point> line, Color, int width) override {
    points.insert(points.end(), line.begin(), line.end());
    pen = width;
  }
};

struct Kit : testing::Test {
  ShapeCanvas canvas;
  std::vector<Zona> zones;
  int scroll = 0;
  int scrollMax = 0;
  // Declared last because it is initialised from the members above it. Tests set scroll afterwards
  // and the page sees the new value.
  Lienzo c{canvas, {0, 0, 1000, 600}, zones, "", "", scroll, scrollMax};

  std::string hit(int x, int y) const { return pulsacionEn(zones, {x, y}).id; }
};

TEST_F(Kit, TheLastZoneWinsAndItsFarEdgesAreOutside) {
  zona(c, "below", {0, 0, 100, 100});
  zona(c, "above", {10, 10, 20, 20});
  EXPECT_EQ(hit(10, 10), "above");
  EXPECT_EQ(hit(30, 29), "below");
  EXPECT_FALSE(pulsacionEn(zones, {100, 0}).hit);
}

// The view is 100 high over content of 2000, so scroll 9999 is cut to 1900 and the content starts
// at 100 - 1900 = -1800. Row 47 runs from 80 to 120: it is painted, but can be pressed only from y
// 100 down.
TEST_F(Kit, AScrolledPagePaintsAndOffersOnlyWhatShows) {
  scroll = 9999;
  std::vector<std::size_t> rows;
  paginaDesplazable(c, {0, 100, 400, 100}, 2000, [&](Rect content) {
    EXPECT_EQ(content, (Rect{0, -1800, 390, 2000}));
    botonOutline(c, "gone", content.at(0, 1850, 80, 34), "Fuera");
    filasVisibles(c, content.at(0, 0, content.w, 40), 50, [&](std::size_t i, Rect row) {
      rows.push_back(i);
      zona(c, "row", row);
    });
  });

  EXPECT_THAT(rows, ElementsAre(47, 48, 49));
  EXPECT_EQ(hit(5, 60), "");
  EXPECT_EQ(hit(5, 99), "");
  EXPECT_EQ(hit(5, 100), "row");
  EXPECT_EQ(canvas.rects.back(), (Rect{395, 160, 4, 36}));  // the thumb ends where its track does
}

TEST_F(Kit, ColumnsShareWhatIsLeft) {
  constexpr catColumna columns[] = {{"A", 120}, {"B", 0, 1}, {"C", 0, 2}};
  // The fixed 120 comes off first and the rest is split 1 to 2. The widths add up to 417, a little
  // under the 420 given.
  EXPECT_THAT(catAnchos(columns, 420), ElementsAre(120, 99, 198));

  constexpr int tooFew[] = {120};
  catTablaCabecera(c, {0, 0, 420, 38}, columns, tooFew, Esquinas::rectas);
  EXPECT_EQ(canvas.texts.size(), 1U);
}

TEST_F(Kit, HalfFieldsPairUpInOrder) {
  const catDef fields[] = {{}, {.ancho = Ancho::fila}, {}, {}, {}};
  // Field 0 stands alone because the full-width field after it cannot share its row; field 4 has
  // no partner left.
  EXPECT_EQ(catLayout(fields), (FilasFormulario{{0}, {1}, {2, 3}, {4}}));
}

// The field ends at 534 in a window 600 high, which leaves 66 below it. The first zone therefore
// starts at 396, above the field's top at 500.
TEST_F(Kit, AListWithoutRoomBelowOpensAbove) {
  const Opciones options(3);
  listaFlotante(c, "opt:", options, "", {"list", {0, 500, 200, 34}});
  EXPECT_EQ(zones.front().rect, (Rect{4, 396, 192, 32}));
}

TEST_F(Kit, IconsRoundEachPointHalvesAwayFromZero) {
  // Neither size 7 nor the key with a capital adds a shape, so what is checked below comes from
  // the third call alone.
  icono(c, "tpv", {0, 0}, 7, color::text);
  icono(c, "Tpv", {0, 0}, 24, color::text);
  icono(c, "tpv", {0, 0}, 24, color::text);
  EXPECT_THAT(canvas.rects, ElementsAre(Rect{3, 6, 18, 13}));
  EXPECT_THAT(canvas.points, ElementsAre(Point{4, 10}, Point{21, 10}, Point{7, 15}, Point{12, 15}));
  EXPECT_EQ(canvas.pen, 2);
}

TEST(Downloads, GoToTheFirstFolderThatExists) {
  const Sandbox sandbox;
  sandbox.write("Descargas", "a file, not a folder");
  // The name exists but is a file, so the download goes to the sandbox root. The second save finds
  // the new folder, which shows that the choice is made again on each call.
  EXPECT_EQ(guardarDescarga("a.pdf", "1").value(), sandbox.path("a.pdf"));

  ASSERT_TRUE(platform::createFolders(sandbox.path("Downloads")));
  EXPECT_EQ(guardarDescarga("a.pdf", "2").value(), sandbox.path("Downloads/a.pdf"));
}

}  // namespace
