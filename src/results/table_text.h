#pragma once
// The fixed texts of the results table, block by block in the order they are written. The
// row in each comment is where the line falls when no line of the table wraps. An empty text
// is a line end alone: the cursor goes down a row and nothing on the row is erased.
#include <array>
#include <string_view>

#include "platform/palette.h"

namespace ruota::table {

inline constexpr int kHeadingColour = colour::light_cyan;
inline constexpr int kFigureColour = colour::yellow;

// The row templates, kept in RUOTA as FORMAT, FORMAT1 and FORMAT3.
// N, M, P, H, DE, DP, DI:
inline constexpr std::string_view kFormat =
    "     ###     ##.##      ##.###   ##.##     ####.##      ####.##      ####.## ";
// service class, face width, kind of teeth, thickness:
inline constexpr std::string_view kFormat1 =
    "  \\                           \\  ###.###    \\                       \\  ##.### ";
// pairing of materials, metres per second, revolutions per minute:
inline constexpr std::string_view kFormat3 =
    "  \\                         \\            ##                      ###### ";

// The speed rows: the pairing of materials, its highest peripheral speed in metres a second,
// and the same speed in millimetres a minute, from which the row's revolutions come.
struct SpeedRow {
  const char* pairing;
  int metres_per_second;
  double mm_per_minute;
};
inline constexpr std::array<SpeedRow, 3> kSpeedRows = {{
    {"le due ruote in ghisa", 5, 300000.0},
    {"bronzo su ghisa o acciaio", 9, 540000.0},
    {"fibra su bronzo o acciaio", 13, 780000.0},
}};

inline constexpr std::string_view kRule =  // rows 14 and 18
    "--------------------------------------------------------------------------------";
inline constexpr std::string_view kTitle =  // row 16
    " CARATTERISTICHE DELLA RUOTA DENTATA CON ANGOLO DI PRESSIONE TRA I DENTI DI 20° ";

inline constexpr std::string_view kValuesUnderline =
    "   -------  --------   -------  -------   ---------   -----------   ---------";
inline constexpr std::string_view kWidthsUnderline =
    "  --------------------------------------    ---------------------------------";
inline constexpr std::string_view kSpeedsUnderline =
    "  --------------------------     -------------------       -----------------";

inline constexpr std::array kValuesHeading = {
    // rows 19 to 23
    std::string_view{
        "      N°                PASSO    H del            DIAMETRI DELLA RUOTA       "},
    std::string_view{""},
    std::string_view{
        "    DENTI    MODULO    (in mm)   Dente     Esterno     Primitivo     Interno "},
    kValuesUnderline,
    std::string_view{""},
};

inline constexpr std::array kWidthsHeading = {
    // rows 25 to 32
    std::string_view{""},
    kValuesUnderline,
    std::string_view{""},
    std::string_view{""},
    std::string_view{
        "          LARGHEZZA DEL DENTE                      SPESSORE DEL DENTE        "},
    std::string_view{
        "                                                (alla  circonf. primit.)     "},
    kWidthsUnderline,
    std::string_view{""},
};

inline constexpr std::array kSpeedsHeading = {
    // rows 38 to 46
    std::string_view{""},
    kWidthsUnderline,
    std::string_view{""},
    std::string_view{""},
    std::string_view{"                     VELOCITA' PERIFERICA MASSIMA AMMISSIBILE "},
    std::string_view{""},
    std::string_view{
        "     Accoppiamento               In metri al secondo       In giri al minuto "},
    kSpeedsUnderline,
    std::string_view{""},
};

inline constexpr std::array kTableEnd = {
    // rows 52 and 53
    std::string_view{""},
    kSpeedsUnderline,
};

}  // namespace ruota::table
