/*
 * Writes a tiny image with write_png and reads it back through libpng, comparing size and bytes,
 * then checks that a write into a missing directory throws an error naming the path. Each test
 * works in its own temporary directory, removed afterwards.
 */
#include "platform/png/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>

namespace ruota {
namespace {

namespace fs = std::filesystem;

class ScriptPng : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so it needs a writable string.
    std::string pattern = (fs::temp_directory_path() / "ruota-png-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// 3 x 2, every channel of every pixel different, so a swap, a flip or a wrong stride shows.
RgbImage small_image() {
  RgbImage image{3, 2, {}};
  for (std::uint8_t i = 0; i < 6; ++i)
    image.pixels.push_back({static_cast<std::uint8_t>(10 + i), static_cast<std::uint8_t>(100 + i),
                            static_cast<std::uint8_t>(200 + i)});
  return image;
}

TEST_F(ScriptPng, ReadsBackPixelForPixel) {
  const fs::path path = dir_ / "small.png";
  write_png(small_image(), path.string());

  png_image png{};
  // libpng checks the version before it reads anything.
  png.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&png, path.c_str())) << png.message;
  EXPECT_EQ(png.width, 3u);
  EXPECT_EQ(png.height, 2u);
  // Must be set before PNG_IMAGE_SIZE, which depends on it: 3 x 2 x 3 = 18 bytes.
  png.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(png));
  // A row stride of 0 means rows without padding.
  ASSERT_TRUE(png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr)) << png.message;

  std::vector<std::uint8_t> expected;
  for (const Rgb& p : small_image().pixels) expected.insert(expected.end(), {p.r, p.g, p.b});
  EXPECT_EQ(bytes, expected);
}

TEST_F(ScriptPng, FailureNamesTheFileAndLeavesNothing) {
  const fs::path path = dir_ / "missing-dir" / "x.png";
  try {
    write_png(small_image(), path.string());
    FAIL() << "no error";
  } catch (const PngWriteError& e) {
    EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
  }
  EXPECT_FALSE(fs::exists(path));
}

}  // namespace
}  // namespace ruota
