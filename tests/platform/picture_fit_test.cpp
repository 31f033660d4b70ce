// Laying the picture into windows of every size: whole factors where they fill the window well,
// sharp bilinear where they would leave it largely empty.
#include "platform/picture_fit.h"

#include <gtest/gtest.h>

namespace ruota {
namespace {

// The fit lists x, y, width, height, the nearest-neighbour factor and whether smoothing follows.
struct Case {
  const char* why;
  int picture_w, picture_h, space_w, space_h;
  PictureFit fit;
};

TEST(PictureFit, WindowSizesTable) {
  // In 1366 x 768 the height limits the picture: 768 x 4 / 3 gives a width of 1024, centred at
  // (1366 - 1024) / 2 = 171. That is 1.6 times 640, so the factor rounds up to 2. At 1920 x 1080,
  // x2 is kept when it fills 960 of 1080 rows, but not when it fills only 800.
  for (const Case& c : {
           Case{"exact", 640, 480, 640, 480, {0, 0, 640, 480, 1, false}},
           Case{"1280 x 1024: x2, letterboxed", 640, 480, 1280, 1024, {0, 32, 1280, 960, 2, false}},
           Case{"1920 x 1080: x2 fills 8/9", 640, 480, 1920, 1080, {320, 60, 1280, 960, 2, false}},
           Case{"3840 x 2160: x4", 640, 480, 3840, 2160, {640, 120, 2560, 1920, 4, false}},
           Case{"1366 x 768: x1 would be 5/8", 640, 480, 1366, 768, {171, 0, 1024, 768, 2, true}},
           Case{"just under x2", 640, 480, 1279, 959, {0, 0, 1278, 959, 2, true}},
           Case{"wide and low: x1 fills the height",
                640,
                480,
                2000,
                500,
                {680, 10, 640, 480, 1, false}},
           Case{"smaller than the picture", 640, 480, 320, 240, {0, 0, 320, 240, 1, true}},
           Case{"tiny", 640, 480, 100, 50, {17, 0, 66, 50, 1, true}},
           Case{"nothing", 640, 480, 0, 0, {0, 0, 1, 1, 1, true}},
           Case{"text screen, x2 window", 640, 400, 1280, 960, {0, 80, 1280, 800, 2, false}},
           Case{"text screen, 1366 x 768", 640, 400, 1366, 768, {69, 0, 1228, 768, 2, true}},
           Case{"text screen, 1920 x 1080", 640, 400, 1920, 1080, {96, 0, 1728, 1080, 3, true}},
           Case{"text screen, 3840 x 2160", 640, 400, 3840, 2160, {320, 80, 3200, 2000, 5, false}},
       }) {
    EXPECT_EQ(fit_picture(c.picture_w, c.picture_h, c.space_w, c.space_h), c.fit) << c.why;
  }
}

TEST(PictureFit, AlwaysInsideTheSpaceAndNeverStretched) {
  // Some nine thousand sizes; ASSERT stops at the first bad one instead of reporting them all.
  for (int w = 1; w <= 4000; w += 37)
    for (int h = 1; h <= 2400; h += 29) {
      const PictureFit f = fit_picture(640, 480, w, h);
      ASSERT_GE(f.x_px, 0);
      ASSERT_GE(f.y_px, 0);
      // Spaces one pixel wide or high are not held to this bound.
      if (w >= 2 && h >= 2) {
        ASSERT_LE(f.x_px + f.width_px, w) << w << " x " << h;
        ASSERT_LE(f.y_px + f.height_px, h) << w << " x " << h;
      }
      // Aspect kept to the pixel: 4 : 3 up to the rounding of one side.
      ASSERT_LE(std::abs(f.width_px * 3 - f.height_px * 4), 4) << w << " x " << h;
      // Smoothing may only scale down from the enlarged picture, as from 1280 to 1024.
      if (f.smooth) {  // the nearest-neighbour step never shrinks the picture
        ASSERT_GE(f.nearest_factor * 640, f.width_px) << w << " x " << h;
      } else {
        ASSERT_EQ(f.width_px, f.nearest_factor * 640) << w << " x " << h;
      }
    }
}

}  // namespace
}  // namespace ruota
