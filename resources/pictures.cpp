// The pictures are drawn here, pixel by pixel, in the sixteen classic
// colours: a dawn over dewy hills for the splash, an open book for the About
// box, a dew drop for the icon and a clock for the busy cursor.
#include "resources/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace orvalia::resources {

namespace {

using platform::Picture;

// Indices into the classic palette.
enum Colour : std::uint8_t {
  kBlack = 0,
  kMaroon = 1,
  kGreen = 2,
  kOlive = 3,
  kNavy = 4,
  kPurple = 5,
  kTeal = 6,
  kSilver = 7,
  kGrey = 8,
  kRed = 9,
  kLime = 10,
  kYellow = 11,
  kBlue = 12,
  kMagenta = 13,
  kCyan = 14,
  kWhite = 15,
};

constexpr double kPi = 3.14159265358979323846;

// 4 x 4 ordered dither thresholds, 0 to 15.
constexpr int kBayer[4][4] = {
    {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

class Canvas {
 public:
  Canvas(int width, int height, std::uint8_t background) {
    picture_.width = width;
    picture_.height = height;
    picture_.palette = platform::kClassicPalette;
    picture_.pixels.assign(static_cast<std::size_t>(width) * height,
                           background);
  }

  Picture& picture() { return picture_; }

  void Set(int x, int y, std::uint8_t colour) {
    if (x < 0 || y < 0 || x >= picture_.width || y >= picture_.height) return;
    picture_.pixels[static_cast<std::size_t>(y) * picture_.width + x] = colour;
  }

  // `a` where `amount` (0 to 1) is low, `b` where it is high, dithered.
  void Blend(int x, int y, std::uint8_t a, std::uint8_t b, double amount) {
    const int level = static_cast<int>(std::lround(amount * 16));
    Set(x, y, level > kBayer[y & 3][x & 3] ? b : a);
  }

  void FillRect(int x0, int y0, int x1, int y1, std::uint8_t colour) {
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) Set(x, y, colour);
    }
  }

  void Disc(double cx, double cy, double r, std::uint8_t colour) {
    for (int y = static_cast<int>(cy - r) - 1; y <= cy + r + 1; ++y) {
      for (int x = static_cast<int>(cx - r) - 1; x <= cx + r + 1; ++x) {
        const double dx = x + 0.5 - cx;
        const double dy = y + 0.5 - cy;
        if (dx * dx + dy * dy <= r * r) Set(x, y, colour);
      }
    }
  }

  // A drop: a disc of radius r at cx, cy drawn out to a point above it.
  void Drop(double cx, double cy, double r, std::uint8_t fill,
            std::uint8_t outline) {
    const double tip = cy - 2.2 * r;
    for (int pass = 0; pass < 2; ++pass) {
      const double grow = pass == 0 ? 1.0 : 0.0;
      const std::uint8_t colour = pass == 0 ? outline : fill;
      Disc(cx, cy, r + grow, colour);
      for (int y = static_cast<int>(tip - grow); y < cy; ++y) {
        const double t = (y + 0.5 - (tip - grow)) / (cy - (tip - grow));
        const double half =
            (r + grow) * std::sqrt(std::clamp(t, 0.0, 1.0)) * 0.95;
        for (int x = static_cast<int>(cx - half); x <= cx + half; ++x) {
          Set(x, y, colour);
        }
      }
    }
    Disc(cx - r * 0.4, cy - r * 0.2, std::max(1.0, r * 0.28), kWhite);
  }

  void Line(int x0, int y0, int x1, int y1, std::uint8_t colour) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (true) {
      Set(x0, y0, colour);
      if (x0 == x1 && y0 == y1) break;
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x0 += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y0 += sy;
      }
    }
  }

  // Capital letters of a 5 x 7 block font, each cell `scale` pixels.
  void Text(int x, int y, int scale, std::string_view text,
            std::uint8_t colour) {
    for (char c : text) {
      const auto* glyph = Glyph(c);
      if (glyph != nullptr) {
        for (int row = 0; row < 7; ++row) {
          for (int col = 0; col < 5; ++col) {
            if ((*glyph)[row][col] != '#') continue;
            FillRect(x + col * scale, y + row * scale, x + (col + 1) * scale,
                     y + (row + 1) * scale, colour);
          }
        }
      }
      x += 6 * scale;
    }
  }

  static int TextWidth(int scale, std::string_view text) {
    return static_cast<int>(text.size()) * 6 * scale - scale;
  }

 private:
  using GlyphRows = std::array<std::string_view, 7>;
  static const GlyphRows* Glyph(char c) {
    static constexpr GlyphRows kA = {" ### ", "#   #", "#   #", "#####",
                                     "#   #", "#   #", "#   #"};
    static constexpr GlyphRows kI = {" ### ", "  #  ", "  #  ", "  #  ",
                                     "  #  ", "  #  ", " ### "};
    static constexpr GlyphRows kL = {"#    ", "#    ", "#    ", "#    ",
                                     "#    ", "#    ", "#####"};
    static constexpr GlyphRows kO = {" ### ", "#   #", "#   #", "#   #",
                                     "#   #", "#   #", " ### "};
    static constexpr GlyphRows kR = {"#### ", "#   #", "#   #", "#### ",
                                     "# #  ", "#  # ", "#   #"};
    static constexpr GlyphRows kV = {"#   #", "#   #", "#   #", "#   #",
                                     "#   #", " # # ", "  #  "};
    switch (c) {
      case 'A':
        return &kA;
      case 'I':
        return &kI;
      case 'L':
        return &kL;
      case 'O':
        return &kO;
      case 'R':
        return &kR;
      case 'V':
        return &kV;
      default:
        return nullptr;
    }
  }

  Picture picture_;
};

// Bitmap 126: dawn over two hills wet with dew, the name across the sky.
Picture DrawSplash() {
  constexpr int kWidth = 449, kHeight = 230;
  Canvas canvas(kWidth, kHeight, kNavy);
  // Sky: night blue at the top warming to yellow at the horizon.
  constexpr std::uint8_t kSky[] = {kNavy, kPurple, kRed, kYellow};
  constexpr int kHorizon = 150;
  for (int y = 0; y < kHorizon; ++y) {
    const double t = static_cast<double>(y) / kHorizon * 3.0;
    const int band = std::min(2, static_cast<int>(t));
    for (int x = 0; x < kWidth; ++x) {
      canvas.Blend(x, y, kSky[band], kSky[band + 1], t - band);
    }
  }
  canvas.Disc(224, 150, 40, kYellow);
  canvas.Disc(224, 150, 26, kWhite);
  // The far hill, then the near one, each shaded darker downwards.
  for (int x = 0; x < kWidth; ++x) {
    const int far_top = static_cast<int>(132 + 10 * std::sin(x / 38.0 + 0.6) +
                                         6 * std::sin(x / 17.0));
    for (int y = far_top; y < kHeight; ++y) {
      canvas.Blend(x, y, kTeal, kGreen, std::min(1.0, (y - far_top) / 30.0));
    }
    const int near_top = static_cast<int>(168 + 12 * std::sin(x / 52.0 + 2.2));
    for (int y = near_top; y < kHeight; ++y) {
      canvas.Blend(x, y, kLime, kGreen, std::min(1.0, (y - near_top) / 14.0));
    }
    // Blades of grass along the near hill.
    if (x % 5 == 0) {
      const int h = 4 + (x * 7 % 5);
      canvas.Line(x, near_top + 2, x + (x % 3) - 1, near_top - h, kGreen);
    }
  }
  // Dew on the grass.
  constexpr struct {
    int x, y;
    double r;
  } kDrops[] = {{40, 196, 4},  {92, 186, 3},  {141, 204, 5}, {187, 184, 3},
                {262, 200, 4}, {306, 188, 3}, {352, 206, 5}, {404, 192, 4},
                {430, 214, 3}, {18, 220, 3}};
  for (const auto& drop : kDrops) {
    canvas.Drop(drop.x, drop.y, drop.r, kCyan, kBlue);
  }
  // The name, with a shadow.
  constexpr std::string_view kName = "ORVALIA";
  constexpr int kScale = 6;
  const int left = (kWidth - Canvas::TextWidth(kScale, kName)) / 2;
  canvas.Text(left + 3, 27, kScale, kName, kBlack);
  canvas.Text(left, 24, kScale, kName, kWhite);
  // A frame around it all.
  for (int x = 0; x < kWidth; ++x) {
    canvas.Set(x, 0, kBlack);
    canvas.Set(x, kHeight - 1, kBlack);
  }
  for (int y = 0; y < kHeight; ++y) {
    canvas.Set(0, y, kBlack);
    canvas.Set(kWidth - 1, y, kBlack);
  }
  return std::move(canvas.picture());
}

// Bitmap 114: an open book with a drop of dew above it.
Picture DrawAbout() {
  constexpr int kWidth = 173, kHeight = 134;
  Canvas canvas(kWidth, kHeight, kWhite);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      canvas.Blend(x, y, kWhite, kCyan, 0.15 + 0.5 * y / kHeight);
    }
  }
  constexpr int kSpine = 86, kHalf = 68, kPage = 62;
  auto top_of = [&](int x) {
    const double d = static_cast<double>(x - kSpine) / kHalf;
    return static_cast<int>(std::lround(58 - 10 * d * d));
  };
  // Cover, a little larger than the pages.
  for (int x = kSpine - kHalf - 4; x <= kSpine + kHalf + 4; ++x) {
    const int xs = std::clamp(x, kSpine - kHalf, kSpine + kHalf);
    canvas.FillRect(x, top_of(xs) + 3, x + 1, top_of(xs) + kPage + 7, kMaroon);
  }
  // Pages with lines of text.
  for (int x = kSpine - kHalf; x <= kSpine + kHalf; ++x) {
    const int top = top_of(x);
    canvas.FillRect(x, top, x + 1, top + kPage, kWhite);
    canvas.Set(x, top, kGrey);
    canvas.Set(x, top + kPage - 1, kGrey);
    const int from_spine = std::abs(x - kSpine);
    if (from_spine > 5 && from_spine < kHalf - 6) {
      for (int line = 8; line < kPage - 6; line += 6) {
        if ((x * 13 + line * 7) % 23 != 0) canvas.Set(x, top + line, kGrey);
      }
    }
  }
  canvas.Line(kSpine, top_of(kSpine), kSpine, top_of(kSpine) + kPage + 4,
              kBlack);
  canvas.Drop(kSpine, 30, 9, kCyan, kBlue);
  return std::move(canvas.picture());
}

// Icon 107: a dew drop; colour 0 is transparent.
Picture DrawIcon() {
  Canvas canvas(32, 32, kBlack);
  canvas.Drop(16, 21, 9, kCyan, kNavy);
  Picture picture = std::move(canvas.picture());
  picture.palette[kBlack] = 0x00000000;
  return picture;
}

// Cursor 500 + frame: a clock face with a tick at every hour whose one hand
// points at one o'clock in frame 0 and one hour later in each frame after,
// to eleven o'clock in frame 10. Black and white only, as a monochrome
// cursor is; kMagenta stands for the transparent surround. The hot spot is
// the top-left corner.
Picture DrawClock(int frame) {
  constexpr int kSize = 32;
  constexpr double kCentre = kSize / 2.0;
  constexpr double kRim = 15.5;         // outer edge of the black rim
  constexpr double kFace = 13.8;        // edge of the white face
  constexpr double kTick = 10.6;        // hour ticks run from here to the rim
  constexpr double kQuarterTick = 8.6;  // longer at 12, 3, 6 and 9
  constexpr double kHand = 9.5;
  constexpr double kHandHalfWidth = 1.1;
  constexpr double kHub = 2.0;
  constexpr double kHour = kPi / 6;
  const double hand_x = std::sin((frame + 1) * kHour);
  const double hand_y = -std::cos((frame + 1) * kHour);

  Canvas canvas(kSize, kSize, kMagenta);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double dx = x + 0.5 - kCentre;
      const double dy = y + 0.5 - kCentre;
      const double r = std::hypot(dx, dy);
      if (r > kRim) continue;
      if (r > kFace) {
        canvas.Set(x, y, kBlack);
        continue;
      }
      // Clockwise from twelve o'clock, as the hand goes.
      const double angle = std::atan2(dx, -dy);
      const double hour = std::round(angle / kHour);
      const double off_hour = std::abs(angle - hour * kHour) * r;
      const bool quarter = static_cast<int>(hour + 12) % 3 == 0;
      const bool tick = quarter ? r >= kQuarterTick && off_hour <= 1.0
                                : r >= kTick && off_hour <= 0.6;
      const double along = dx * hand_x + dy * hand_y;
      const double across = std::abs(dx * hand_y - dy * hand_x);
      const bool hand =
          along >= 0 && along <= kHand && across <= kHandHalfWidth;
      canvas.Set(x, y, tick || hand || r <= kHub ? kBlack : kWhite);
    }
  }
  Picture picture = std::move(canvas.picture());
  picture.palette[kMagenta] = 0x00000000;
  picture.hot_x = 0;
  picture.hot_y = 0;
  return picture;
}

}  // namespace

const platform::Picture& GetBitmap(int id) {
  static const Picture splash = DrawSplash();
  static const Picture about = DrawAbout();
  static const Picture none;
  switch (id) {
    case kSplashBitmap:
      return splash;
    case kAboutBitmap:
      return about;
    default:
      return none;
  }
}

const platform::Picture& GetProgramIcon() {
  static const Picture icon = DrawIcon();
  return icon;
}

const platform::Picture& GetBusyCursor(int id) {
  static const std::array<Picture, kLastBusyCursor - kFirstBusyCursor + 1>
      frames = [] {
        std::array<Picture, kLastBusyCursor - kFirstBusyCursor + 1> all;
        for (std::size_t i = 0; i < all.size(); ++i) {
          all[i] = DrawClock(static_cast<int>(i));
        }
        return all;
      }();
  if (id < kFirstBusyCursor || id > kLastBusyCursor) id = kFirstBusyCursor;
  return frames[static_cast<std::size_t>(id - kFirstBusyCursor)];
}

}  // namespace orvalia::resources
