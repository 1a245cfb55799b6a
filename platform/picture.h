// Pictures (bitmaps, the icon, cursor frames) as plain pixel data, so that
// the program can draw its own and the platform can show them.
#ifndef ORVALIA_PLATFORM_PICTURE_H_
#define ORVALIA_PLATFORM_PICTURE_H_

#include <array>
#include <cstdint>
#include <vector>

namespace orvalia::platform {

// A palette picture of up to 16 colours, rows top to bottom.
struct Picture {
  int width = 0;
  int height = 0;
  // 0xAARRGGBB; an alpha of 0 makes the colour transparent (cursors).
  std::array<std::uint32_t, 16> palette{};
  std::vector<std::uint8_t> pixels;  // width * height palette indices
  // The point of a cursor that points.
  int hot_x = 0;
  int hot_y = 0;

  std::uint8_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * width + x];
  }
};

// The sixteen colours of the classic display, in their usual order.
inline constexpr std::array<std::uint32_t, 16> kClassicPalette = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000,  // black, dark red,
    0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,  // green, olive, navy,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,  // purple, teal, silver,
    0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,  // grey, red, lime,
};                                                   // yellow, blue, ...

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_PICTURE_H_
