// The writers spell any drawing: several outlines moved apart and several holes, on a sheet that
// is not centred, so a writer that drops the offset, the centre or the second shape shows.
#include <gtest/gtest.h>

#include <vector>

#include "export/dxf_writer.h"
#include "export/svg_writer.h"

namespace ruota {
namespace {

// A triangle, and two copies of it on either side; holes off the origin; units of 10 nm.
const std::vector<GridPoint> kTriangle = {{0, 0}, {100000, 0}, {0, 250000}};

Drawing two_triangles() {
  Drawing d;
  d.title = "due";
  d.description = "prova";
  d.low = {-300000, -100000};
  d.high = {500000, 400000};
  d.outlines = {{kTriangle, {-200000, 0}, {{{50000, 50000}, 20000}}},
                {kTriangle, {300000, 150000}, {{{50000, 50000}, 12345}}}};
  return d;
}

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(DrawingWriters, SvgPlacesEveryShapeOnItsSheet) {
  const std::string svg = svg_of(two_triangles());
  EXPECT_TRUE(has(svg, R"(width="8mm" height="5mm" viewBox="-3 -4 8 5")")) << svg;
  EXPECT_TRUE(has(svg, "<title>due</title>\n<desc>prova</desc>\n"));
  EXPECT_TRUE(has(svg, R"(id="contorno" fill="#d0d0d0")"));
  // Each hole a subpath of its outline's own even-odd path, moved with it.
  EXPECT_TRUE(has(svg,
                  "d=\"M-2 0\nL-1 0\n-2 -2.5\nZ\n"
                  "M-1.3 -0.5 A0.2 0.2 0 1 0 -1.7 -0.5 A0.2 0.2 0 1 0 -1.3 -0.5Z\"/>"))
      << svg;
  EXPECT_TRUE(has(svg, R"(id="contorno-2")"));
  EXPECT_TRUE(has(svg, "d=\"M3 -1.5\nL4 -1.5\n3 -4\nZ\nM3.62345 -2 A0.12345")) << svg;
  EXPECT_FALSE(has(svg, "fill=\"#fff\""));
}

TEST(DrawingWriters, DxfWritesEachShapeAsItsOwnEntity) {
  const std::string dxf = dxf_of(two_triangles());
  EXPECT_TRUE(dxf.starts_with("999\ndue\n"));
  for (const char* entity : {"0\nLWPOLYLINE\n5\nA0\n", "0\nLWPOLYLINE\n5\nA1\n",
                             "0\nCIRCLE\n5\nA2\n", "0\nCIRCLE\n5\nA3\n"})
    EXPECT_TRUE(has(dxf, entity)) << entity;
  EXPECT_TRUE(has(dxf, "90\n3\n70\n1\n10\n-2\n20\n0\n10\n-1\n20\n0\n10\n-2\n20\n2.5\n"));
  EXPECT_TRUE(has(dxf, "10\n3\n20\n1.5\n10\n4\n20\n1.5\n10\n3\n20\n4\n"));
  EXPECT_TRUE(has(dxf, "AcDbCircle\n10\n-1.5\n20\n0.5\n30\n0\n40\n0.2\n"));
  EXPECT_TRUE(has(dxf, "AcDbCircle\n10\n3.5\n20\n2\n30\n0\n40\n0.12345\n"));
  EXPECT_TRUE(dxf.ends_with("0\nENDSEC\n0\nEOF\n"));
}

}  // namespace
}  // namespace ruota
