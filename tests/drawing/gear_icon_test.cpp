// The gear icon: every size is square and centred, has its teeth where they belong, and the
// hinted sizes use whole pixels of the three colours only.
#include "drawing/gear_icon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace ruota {
namespace {

struct Pixel {
  int r, g, b, a;
  bool operator==(const Pixel&) const = default;
};

Pixel at(const RgbaImage& image, int x, int y) {
  const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width_px + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

constexpr Pixel kYellow{0xFF, 0xFF, 0x55, 255};
constexpr Pixel kBrown{0xAA, 0x55, 0x00, 255};

struct SizeCase {
  int size;
  int teeth;
};
constexpr SizeCase kSizes[] = {{16, 8},  {24, 8},   {32, 10}, {48, 10},
                               {64, 12}, {128, 12}, {256, 12}};

// Runs of the body's yellow met walking once round a circle, from the gap left of the top
// tooth: between the root and the tips, one a tooth.
int teeth_on_circle(const RgbaImage& image, int teeth, double radius_fraction) {
  const double centre = image.width_px / 2.0;
  const double radius = radius_fraction * centre;
  const double start = std::numbers::pi / 2 + std::numbers::pi / teeth;
  int runs = 0;
  bool was_yellow = true;  // a wheel yellow all round has no runs
  constexpr int kSteps = 4000;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = start + 2 * std::numbers::pi * i / kSteps;
    const int x = static_cast<int>(std::floor(centre + radius * std::cos(t)));
    const int y = static_cast<int>(std::floor(centre - radius * std::sin(t)));
    const bool yellow = at(image, x, y) == kYellow;
    if (yellow && !was_yellow) ++runs;
    was_yellow = yellow;
  }
  return runs;
}

TEST(GearIcon, EverySizeIsSquareWithATransparentGroundAndHole) {
  for (const auto [size, teeth] : kSizes) {
    SCOPED_TRACE(size);
    const RgbaImage icon = gear_icon(size);
    ASSERT_EQ(icon.width_px, size);
    ASSERT_EQ(icon.height_px, size);
    ASSERT_EQ(icon.rgba.size(), static_cast<std::size_t>(size) * size * 4);
    const int last = size - 1;
    for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
      EXPECT_EQ(at(icon, x, y).a, 0) << "corner " << x << "," << y;
    EXPECT_EQ(at(icon, size / 2, size / 2).a, 0) << "the hole";
    // The body's yellow on the ring between hole and root, above the centre.
    EXPECT_EQ(at(icon, size / 2, size / 2 - size * 5 / 16), kYellow);
  }
}

TEST(GearIcon, TeethStandRoundTheWheelAndOneStandsOnTop) {
  for (const auto [size, teeth] : kSizes) {
    SCOPED_TRACE(size);
    const RgbaImage icon = gear_icon(size);
    EXPECT_EQ(teeth_on_circle(icon, teeth, 0.75), teeth);
    EXPECT_EQ(at(icon, size / 2, size / 8), kYellow) << "a tooth points straight up";
    EXPECT_EQ(teeth_on_circle(icon, teeth, 0.45), 0) << "inside the root circle it is whole";
  }
}

TEST(GearIcon, IsMirroredAboutTheUpright) {
  for (const auto [size, teeth] : kSizes) {
    SCOPED_TRACE(size);
    const RgbaImage icon = gear_icon(size);
    int differing = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size / 2; ++x) {
        const Pixel left = at(icon, x, y), right = at(icon, size - 1 - x, y);
        if (std::abs(left.a - right.a) > 8) ++differing;
      }
    EXPECT_EQ(differing, 0);
  }
}

TEST(GearIcon, SmallSizesUseWholePixelsOfThreeColours) {
  for (int size : {16, 24, 32}) {
    SCOPED_TRACE(size);
    const RgbaImage icon = gear_icon(size);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const Pixel p = at(icon, x, y);
        if (p.a == 0) continue;
        EXPECT_TRUE(p == kYellow || p == kBrown) << x << "," << y;
      }
  }
}

TEST(GearIcon, RefusesASizeTooSmallToDraw) {
  EXPECT_THROW(gear_icon(7), std::invalid_argument);
}

TEST(GearIcon, ScalableIconIsOneSvgDocumentInThePaletteColours) {
  const std::string svg = gear_icon_svg();
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("viewBox=\"0 0 256 256\""), std::string::npos);
  EXPECT_NE(svg.find("#FFFF55"), std::string::npos);
  EXPECT_NE(svg.find("#AA5500"), std::string::npos);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

}  // namespace
}  // namespace ruota
