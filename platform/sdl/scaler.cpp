#include "platform/sdl/scaler.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Each byte of a and b mixed on its own: a x (256 - w) + b x w, over 256.
std::uint32_t blend(std::uint32_t a, std::uint32_t b, int w) {
  if (w == 0 || a == b) return a;
  const auto keep = static_cast<std::uint32_t>(256 - w), take = static_cast<std::uint32_t>(w);
  const std::uint32_t evenBytes =
      (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * take) >> 8) & 0x00FF00FFu;
  const std::uint32_t oddBytes =
      ((((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * take)) & 0xFF00FF00u;
  return evenBytes | oddBytes;
}

}  // namespace

// A target pixel's centre, taken into the whole-number enlargement of the
// source and then back to a source pixel: where the two enlarged pixels
// around it belong to the same source pixel it is that pixel alone; on the
// boundary between two it is a blend of both, by how near it is to each.
std::vector<SharpScaler::Step> SharpScaler::steps(int source, int target) {
  std::vector<Step> out(static_cast<std::size_t>(std::max(target, 0)));
  if (source <= 0 || target <= 0) return out;
  // The smallest whole enlargement at least as large as the target: the
  // smoothing then never spreads a boundary over more than one target pixel.
  const int factor = std::max(1, (target + source - 1) / source);
  const int enlarged = source * factor;
  for (int d = 0; d < target; ++d) {
    double p = (d + 0.5) * enlarged / target - 0.5;
    p = std::clamp(p, 0.0, static_cast<double>(enlarged - 1));
    const int left = static_cast<int>(std::floor(p));
    const int right = std::min(left + 1, enlarged - 1);
    Step& step = out[static_cast<std::size_t>(d)];
    step.first = left / factor;
    if (right / factor != step.first) {
      step.weight = static_cast<int>(std::lround((p - left) * 256.0));
      if (step.weight >= 256) {
        step.first = right / factor;
        step.weight = 0;
      }
    }
  }
  return out;
}

void SharpScaler::setSizes(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight) {
  if (sourceWidth == sourceWidth_ && sourceHeight == sourceHeight_ && targetWidth == targetWidth_ &&
      targetHeight == targetHeight_)
    return;
  sourceWidth_ = sourceWidth;
  sourceHeight_ = sourceHeight;
  targetWidth_ = targetWidth;
  targetHeight_ = targetHeight;
  columns_ = steps(sourceWidth, targetWidth);
  rows_ = steps(sourceHeight, targetHeight);
}

PixelRect SharpScaler::reach(const PixelRect& changed) const {
  // A target pixel shows source pixels `first` and, blended, `first + 1`.
  const auto span = [](const std::vector<Step>& steps, int from, int to, int& begin, int& end) {
    begin = -1;
    end = -1;
    for (std::size_t d = 0; d < steps.size(); ++d) {
      const Step& s = steps[d];
      const int last = s.weight > 0 ? s.first + 1 : s.first;
      if (last < from || s.first > to) continue;
      if (begin < 0) begin = static_cast<int>(d);
      end = static_cast<int>(d);
    }
  };
  if (changed.empty()) return {};
  int left = 0, right = 0, top = 0, bottom = 0;
  span(columns_, changed.x, changed.x + changed.w - 1, left, right);
  span(rows_, changed.y, changed.y + changed.h - 1, top, bottom);
  if (left < 0 || top < 0) return {};
  return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

// Each source row needed is widened once into a row of the target's width;
// a target row is then a copy of one widened row, or two of them blended.
void SharpScaler::draw(const std::uint8_t* frame, const std::array<std::uint32_t, 16>& palette,
                       const PixelRect& area, std::uint32_t* target, int pitchPixels) {
  const int lastColumn = sourceWidth_ - 1, lastRow = sourceHeight_ - 1;
  const int left = std::max(area.x, 0);
  const int right = std::min(area.x + area.w, targetWidth_);
  const int bottom = std::min(area.y + area.h, targetHeight_);
  if (left >= right) return;
  const auto width = static_cast<std::size_t>(right - left);
  if (widened_[0].size() < width) {
    widened_[0].resize(width);
    widened_[1].resize(width);
  }
  int widenedRow[2] = {-1, -1};
  // The widened copy of source row `source`, made when it is not at hand.
  // Rows are asked for top to bottom, two at most at a time: the one not
  // asked for last is the one replaced.
  int lastSlot = 0;
  const auto widen = [&](int source) -> const std::uint32_t* {
    for (int slot = 0; slot < 2; ++slot) {
      if (widenedRow[slot] == source) {
        lastSlot = slot;
        return widened_[static_cast<std::size_t>(slot)].data();
      }
    }
    const int slot = 1 - lastSlot;
    lastSlot = slot;
    widenedRow[slot] = source;
    std::uint32_t* out = widened_[static_cast<std::size_t>(slot)].data();
    const std::uint8_t* line = frame + static_cast<std::ptrdiff_t>(source) * sourceWidth_;
    for (int x = left; x < right; ++x) {
      const Step& column = columns_[static_cast<std::size_t>(x)];
      const int a = column.first;
      const int b = column.weight > 0 && a < lastColumn ? a + 1 : a;
      out[x - left] = blend(palette[line[a] & 15], palette[line[b] & 15], column.weight);
    }
    return out;
  };
  for (int y = std::max(area.y, 0); y < bottom; ++y) {
    const Step& row = rows_[static_cast<std::size_t>(y)];
    const bool blended = row.weight > 0 && row.first < lastRow;
    std::uint32_t* out = target + static_cast<std::ptrdiff_t>(y) * pitchPixels + left;
    const std::uint32_t* upper = widen(row.first);
    if (!blended) {
      std::copy(upper, upper + width, out);
      continue;
    }
    const std::uint32_t* lower = widen(row.first + 1);
    for (std::size_t x = 0; x < width; ++x) out[x] = blend(upper[x], lower[x], row.weight);
  }
}

}  // namespace platform
