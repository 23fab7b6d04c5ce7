// Draws the collection's icons when the project is built, with the games' own
// drawing: a die as the dice games draw it, a card face as the card games draw
// it, and the two together for the collection. Each is shown as the screen
// shows it (a pixel of the 640x350 frame is 480/350 times taller than wide)
// on a transparent ground, and written as hicolor PNGs of every size (RGBA)
// and as the window icons of the programs.
//   make_icons OUTPUT_DIR WINDOW_ICONS.cpp
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cards/card.h"
#include "platform/replay/dumps.h"
#include "platform/screen.h"
#include "shell/dice.h"

namespace {

constexpr std::array<int, 6> kSizes = {16, 32, 48, 64, 128, 256};
constexpr int kWindowIconSize = 64;
constexpr double kPixelAspect = 480.0 / 350.0;

// Colours with coverage, premultiplied, so pictures can be scaled and laid
// over each other.
struct Pixel {
  double r = 0, g = 0, b = 0, a = 0;
};

struct Picture {
  int width = 0, height = 0;
  std::vector<Pixel> pixels;
  Picture(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h)) {}
  Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

Pixel opaque(std::uint32_t rgb) {
  return {static_cast<double>((rgb >> 16) & 0xFF), static_cast<double>((rgb >> 8) & 0xFF),
          static_cast<double>(rgb & 0xFF), 1.0};
}

// The rectangle x, y, w, h of the screen as it is shown; pixels of colour
// `clear` are left out (-1: none).
Picture cut(const platform::Screen& screen, int x0, int y0, int w, int h, int clear) {
  platform::Screen::Frame frame{};
  screen.render(frame, true);
  const auto rgb = screen.paletteRgb();
  Picture picture(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int index =
          frame[static_cast<std::size_t>((y0 + y) * platform::Screen::kWidth + x0 + x)];
      if (index != clear) picture.at(x, y) = opaque(rgb[static_cast<std::size_t>(index & 15)]);
    }
  }
  return picture;
}

// How much of the source span [from, to) falls on source pixel i.
double overlap(double from, double to, int i) {
  return std::max(0.0, std::min(to, i + 1.0) - std::max(from, static_cast<double>(i)));
}

// The picture scaled to w x h by the area each target pixel covers.
Picture scaled(const Picture& source, int w, int h) {
  Picture wide(w, source.height);
  const double sx = static_cast<double>(source.width) / w;
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < w; ++x) {
      const double from = x * sx, to = (x + 1) * sx;
      Pixel sum;
      for (int i = static_cast<int>(from);
           i < std::min(source.width, static_cast<int>(std::ceil(to))); ++i) {
        const double weight = overlap(from, to, i) / sx;
        const Pixel& p = source.at(i, y);
        sum = {sum.r + p.r * p.a * weight, sum.g + p.g * p.a * weight, sum.b + p.b * p.a * weight,
               sum.a + p.a * weight};
      }
      wide.at(x, y) = sum;
    }
  }
  Picture out(w, h);
  const double sy = static_cast<double>(source.height) / h;
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      const double from = y * sy, to = (y + 1) * sy;
      Pixel sum;
      for (int i = static_cast<int>(from);
           i < std::min(source.height, static_cast<int>(std::ceil(to))); ++i) {
        const double weight = overlap(from, to, i) / sy;
        const Pixel& p = wide.at(x, i);
        sum = {sum.r + p.r * weight, sum.g + p.g * weight, sum.b + p.b * weight,
               sum.a + p.a * weight};
      }
      // Back from premultiplied.
      out.at(x, y) =
          sum.a > 0 ? Pixel{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a} : Pixel{};
    }
  }
  return out;
}

// A part of an icon: a picture of frame pixels and where it goes, as
// fractions of the icon's side (its height follows from the pixel aspect).
struct Part {
  const Picture* picture;
  double left, top, width;
};

// The parts laid over each other, the later on top, on nothing.
Picture icon(const std::vector<Part>& parts, int size) {
  Picture out(size, size);
  for (const Part& part : parts) {
    const int w = std::max(1, static_cast<int>(std::lround(part.width * size)));
    const int h = std::max(1, static_cast<int>(std::lround(w * kPixelAspect * part.picture->height /
                                                           part.picture->width)));
    const Picture piece = scaled(*part.picture, w, h);
    const int x0 = static_cast<int>(std::lround(part.left * size));
    const int y0 = static_cast<int>(std::lround(part.top * size));
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (x0 + x < 0 || x0 + x >= size || y0 + y < 0 || y0 + y >= size) continue;
        const Pixel& p = piece.at(x, y);
        Pixel& q = out.at(x0 + x, y0 + y);
        // p over q, the colours weighed by their coverage.
        const double under = q.a * (1 - p.a);
        const double a = p.a + under;
        if (a <= 0) continue;
        q = {(p.r * p.a + q.r * under) / a, (p.g * p.a + q.g * under) / a,
             (p.b * p.a + q.b * under) / a, a};
      }
    }
  }
  return out;
}

std::uint8_t channel(double value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

bool writePng(const std::filesystem::path& file, const Picture& picture) {
  std::vector<std::uint8_t> rgba;
  for (const Pixel& p : picture.pixels)
    rgba.insert(rgba.end(), {channel(p.r), channel(p.g), channel(p.b), channel(p.a * 255)});
  const std::vector<std::uint8_t> png =
      platform::replay::encodePngRgba(picture.width, picture.height, rgba);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(out);
}

struct IconKind {
  const char* name;         // the icon's file name
  const char* programIcon;  // its platform::ProgramIcon
  std::vector<Part> parts;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_icons OUTPUT_DIR WINDOW_ICONS.cpp\n");
    return 2;
  }
  const std::filesystem::path outputDir = argv[1];

  // A five as the dice games draw it, in tarno1's red.
  platform::Screen diceScreen;
  diceScreen.setMode(platform::ScreenMode::Graphics);
  diceScreen.clear();
  shell::drawDie(diceScreen, 20, 20, 5, shell::DieColours{4, 12});
  const Picture die = cut(diceScreen, 20, 10, 86, 71, 0);

  // The five of hearts as the card games draw it.
  platform::Screen cardScreen;
  cardScreen.setMode(platform::ScreenMode::Text);
  cardScreen.clear(0);
  cards::drawCardFace(cardScreen, 0, 1, 5);
  const Picture card = cut(cardScreen, 0, 0, cards::kFaceWidth * platform::Screen::kCellWidth,
                           cards::kFaceHeight * platform::Screen::kCellHeight, -1);

  const std::vector<IconKind> kinds = {
      {"casino-varkon-dice", "Die", {{&die, 0.09, 0.07, 0.82}}},
      {"casino-varkon-cards", "Card", {{&card, 0.31, 0.04, 0.38}}},
      {"casino-varkon", "Collection", {{&card, 0.06, 0.03, 0.36}, {&die, 0.34, 0.3, 0.6}}},
  };

  std::ofstream source(argv[2], std::ios::trunc);
  source << "// Made by tools/make_icons when the project is built.\n"
            "#include \"platform/sdl/window_icon.h\"\n\nnamespace platform {\n\n"
            "std::vector<std::uint32_t> windowIconPixels(ProgramIcon icon, int& size) {\n"
            "  size = "
         << kWindowIconSize << ";\n  switch (icon) {\n";
  for (const IconKind& kind : kinds) {
    for (int size : kSizes) {
      const std::string dir = std::to_string(size) + "x" + std::to_string(size);
      if (!writePng(outputDir / "hicolor" / dir / "apps" / (std::string(kind.name) + ".png"),
                    icon(kind.parts, size))) {
        std::fprintf(stderr, "make_icons: cannot write the %s icons\n", kind.name);
        return 1;
      }
    }
    const Picture window = icon(kind.parts, kWindowIconSize);
    source << "    case ProgramIcon::" << kind.programIcon << ":\n      return {";
    for (std::size_t i = 0; i < window.pixels.size(); ++i) {
      const Pixel& p = window.pixels[i];
      char text[16];
      std::snprintf(text, sizeof text, "0x%02X%02X%02X%02Xu,", channel(p.a * 255), channel(p.r),
                    channel(p.g), channel(p.b));
      source << (i % 8 == 0 ? "\n          " : " ") << text;
    }
    source << "};\n";
  }
  source << "  }\n  size = 0;\n  return {};\n}\n\n}  // namespace platform\n";
  source.close();
  if (!source) {
    std::fprintf(stderr, "make_icons: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
