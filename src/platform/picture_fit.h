#pragma once
// How the picture (640 x 480 graphics, 640 x 400 text screen) is laid into a window or a page
// of any size, so that strokes stay even: whole factors where they fill the space well enough,
// sharp bilinear where a whole factor would leave too much of it empty.
namespace ruota {

struct PictureFit {
  // Where the picture goes, in device pixels of the space, centred.
  int x_px = 0;
  int y_px = 0;
  int width_px = 0;
  int height_px = 0;
  // The picture is first scaled by this whole factor with nearest neighbour ...
  int nearest_factor = 1;
  // ... then, when true, smoothly scaled down to width_px x height_px; when false the two
  // sizes are the same.
  bool smooth = false;
  bool operator==(const PictureFit&) const = default;
};

PictureFit fit_picture(int picture_width_px, int picture_height_px, int space_width_px,
                       int space_height_px);

}  // namespace ruota
