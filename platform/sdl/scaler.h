// Sharp scaling of the 640x350 frame to any window size, drawn by the CPU:
// each pixel is first enlarged by a whole number in both directions (the
// smallest at least as large as the window), then smoothed to the exact
// size, so every pixel of the frame keeps the same width and height on the
// screen, within the one blended screen pixel at its edges, and nothing is
// blurred. Only the part of the window that a changed
// rectangle of the frame covers is drawn again.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace platform {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
};

class SharpScaler {
 public:
  // The frame's size and the size of the picture drawn from it.
  void setSizes(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight);
  int targetWidth() const { return targetWidth_; }
  int targetHeight() const { return targetHeight_; }

  // The target pixels that the source rectangle `changed` reaches.
  PixelRect reach(const PixelRect& changed) const;

  // Draws the target rectangle `area` (within the picture) from the frame of
  // colour indices, through `palette` (32-bit pixels whose four bytes are
  // blended each on its own, so any byte order of the channels works), into
  // `target` (the picture's top-left pixel, `pitchPixels` apart from row to row).
  void draw(const std::uint8_t* frame, const std::array<std::uint32_t, 16>& palette,
            const PixelRect& area, std::uint32_t* target, int pitchPixels);

 private:
  // For each target column (row): the first of the two source columns (rows)
  // it is made of, and the weight of the second, 0-256.
  struct Step {
    int first = 0;
    int weight = 0;
  };
  static std::vector<Step> steps(int source, int target);

  int sourceWidth_ = 0, sourceHeight_ = 0;
  int targetWidth_ = 0, targetHeight_ = 0;
  std::vector<Step> columns_, rows_;
  // Source rows widened to the target's width (kept between draws only for
  // their memory).
  std::array<std::vector<std::uint32_t>, 2> widened_;
};

}  // namespace platform
