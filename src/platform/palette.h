#pragma once
// The standard 16-colour palette; the program never changes it.
#include <array>
#include <cstdint>

namespace ruota {

struct Rgb {
  std::uint8_t r, g, b;
};

constexpr std::array<Rgb, 16> kPalette = {{
    {0x00, 0x00, 0x00},  // 0 black
    {0x00, 0x00, 0xAA},  // 1 blue
    {0x00, 0xAA, 0x00},  // 2 green
    {0x00, 0xAA, 0xAA},  // 3 cyan
    {0xAA, 0x00, 0x00},  // 4 red
    {0xAA, 0x00, 0xAA},  // 5 magenta
    {0xAA, 0x55, 0x00},  // 6 brown
    {0xAA, 0xAA, 0xAA},  // 7 light grey
    {0x55, 0x55, 0x55},  // 8 dark grey
    {0x55, 0x55, 0xFF},  // 9 light blue
    {0x55, 0xFF, 0x55},  // 10 light green
    {0x55, 0xFF, 0xFF},  // 11 light cyan
    {0xFF, 0x55, 0x55},  // 12 light red
    {0xFF, 0x55, 0xFF},  // 13 light magenta
    {0xFF, 0xFF, 0x55},  // 14 yellow
    {0xFF, 0xFF, 0xFF},  // 15 white
}};

// The palette's colours by name, as COLORE takes them. On the text screen a foreground plus
// `blinking` blinks; the graphics screen ignores it.
namespace colour {
inline constexpr int black = 0;
inline constexpr int blue = 1;
inline constexpr int green = 2;
inline constexpr int cyan = 3;
inline constexpr int red = 4;
inline constexpr int magenta = 5;
inline constexpr int brown = 6;
inline constexpr int light_grey = 7;
inline constexpr int dark_grey = 8;
inline constexpr int light_blue = 9;
inline constexpr int light_green = 10;
inline constexpr int light_cyan = 11;
inline constexpr int light_red = 12;
inline constexpr int light_magenta = 13;
inline constexpr int yellow = 14;
inline constexpr int white = 15;
inline constexpr int blinking = 16;
}  // namespace colour

}  // namespace ruota
