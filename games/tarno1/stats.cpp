/*
 * Turns the run's counters into averages, bar heights and play-time texts and draws them on one
 * screen. statsFigures does the arithmetic without touching the screen, and showStatistics prints
 * its results beside the plain counters. A missing ratio travels as an empty optional, so a
 * division by zero never happens and the drawing code leaves that place blank.
 */
#include "games/tarno1/stats.h"

#include "platform/cp437.h"
#include "platform/numtext.h"

namespace tarno1 {

using namespace platform::literals;

namespace {

// The ratio in per cent, cut to a whole number; none when the divisor is 0.
std::optional<std::int64_t> percentage(std::int64_t part, std::int64_t whole) {
  if (whole == 0) return std::nullopt;
  // 1 of 3 gives 33.33, cut to 33.
  return platform::basicInt(static_cast<double>(part) * 100.0 / static_cast<double>(whole));
}

// 100 per cent is 148 pixels, which from the base line at y 189 reaches y 41, just inside the
// frame's top edge at 40. 50 per cent is 74 pixels.
int barHeight(std::optional<std::int64_t> percent) {
  return percent ? static_cast<int>(platform::cint(1.48 * static_cast<double>(*percent))) : 0;
}

// numerator / denominator cut to `places` decimals, computed in whole numbers
// so that the cut is exact.
std::optional<double> cutRatio(std::int64_t numerator, std::int64_t denominator, int places) {
  if (denominator == 0) return std::nullopt;
  std::int64_t scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  // Scaled up before the division, so that cutting to a whole number keeps the wanted decimals: 7
  // / 3 with two places gives 233.33, cut to 233, then 2.33.
  const double scaled = static_cast<double>(numerator) * static_cast<double>(scale) /
                        static_cast<double>(denominator);
  return static_cast<double>(platform::basicInt(scaled)) / static_cast<double>(scale);
}

}  // namespace

StatsFigures statsFigures(const RunStats& s) {
  StatsFigures f;
  f.wonPerThrow = cutRatio(s.marksWon, s.throws, 2);
  f.wonPerGame = cutRatio(s.marksWon, s.gamesStarted, 2);
  // marks won / (total play time / 60) = marks won x 60 / total play time
  f.wonPerMinute = cutRatio(s.marksWon * 60, s.totalPlaySeconds, 1);
  f.barA = barHeight(percentage(s.doubleUpsWon, s.doubleUpsStarted));
  // Each share is cut on its own, so A and B need not add up to 100: 1 right of 3 gives 33 and 66.
  f.barB = barHeight(percentage(s.doubleUpsStarted - s.doubleUpsWon, s.doubleUpsStarted));
  f.barC = barHeight(percentage(s.winningThrows, s.throws));
  f.barD = barHeight(percentage(s.lastPlaySeconds, s.totalPlaySeconds));
  // Maps the won share onto the win/loss bar: 0 per cent gives x 62, 50 gives 180 and 100 gives
  // 298, the edges showStatistics fills between. It stays empty until something has been staked or
  // won.
  if (const auto won = percentage(s.marksWon, s.marksStaked + s.marksWon))
    f.winLossX = static_cast<int>(platform::cint(62 + 2.36 * static_cast<double>(*won)));
  return f;
}

// 125 seconds are split into 2 minutes and 5 seconds; minutes are not carried into hours.
std::string playTimeText(std::int64_t seconds) {
  return platform::numText(seconds / 60) + "min" + platform::numText(seconds % 60) + "sek";
}

// Draws and returns at once; the caller has to wait for a key if the screen is to be read.
void showStatistics(platform::Machine& machine, const RunStats& stats) {
  auto& screen = machine.screen();
  screen.setBackground(32);
  screen.clear();
  screen.print(2, 22, "Tarnopelin tilastot koko päivän ajalta"_cp, 10);
  screen.box(0, 0, 639, 349, 8);
  screen.box(1, 1, 638, 348, 7);
  screen.box(2, 2, 637, 347, 15);

  for (int y = 39; y <= 174; y += 15) screen.line(331, y, 599, y, 8);
  screen.box(329, 39, 601, 191, 7);
  screen.box(330, 40, 600, 190, 15);
  screen.box(60, 170, 300, 220, 15);
  screen.box(61, 171, 299, 219, 8);

  screen.print(15, 47, "A", 14);
  screen.print(15, 55, "B", 14);
  screen.print(15, 63, "C", 14);
  screen.print(15, 71, "D", 14);
  screen.print(14, 5, "E", 10);
  screen.print(15, 5, "F", 12);

  struct Line {
    int row;
    std::string_view label;
    std::string_view unit;
    std::string value;
  };
  // The letters A-D in the labels match those under the bars, E and F those beside the win/loss
  // bar. The play times have no unit because playTimeText writes its own.
  const Line lines[] = {
      {3, "Tuplauksia yht."_cp, "kpl", platform::numText(stats.doubleUpsStarted)},
      {4, "A) Tuplauksia oikein"_cp, "kpl", platform::numText(stats.doubleUpsWon)},
      {5, "B) Tuplauksia väärin"_cp, "kpl",
       platform::numText(stats.doubleUpsStarted - stats.doubleUpsWon)},
      {6, "E) Voittoja yhteensä"_cp, "mk", platform::numText(stats.marksWon)},
      {7, "F) Tappiot yhteensä"_cp, "mk", platform::numText(stats.marksStaked)},
      {8, "Heittoja yhteensä"_cp, "kpl", platform::numText(stats.throws)},
      {9, "C) Voittaneet heitot"_cp, "kpl", platform::numText(stats.winningThrows)},
      {10, "Pelien lukumäärä"_cp, "kpl", platform::numText(stats.gamesStarted)},
      {11, "D) Peliaikasi"_cp, "", playTimeText(stats.lastPlaySeconds)},
      {12, "Peliajat yhteensä"_cp, "", playTimeText(stats.totalPlaySeconds)},
  };
  for (const auto& line : lines)
    if (!line.unit.empty()) screen.print(line.row, 35, line.unit, 12);
  screen.print(4, 78, "%", 12);
  for (const auto& line : lines) {
    // Labels with a letter and ")" stand two columns further left.
    const bool lettered = line.label.size() > 1 && line.label[1] == ')';
    screen.print(line.row, lettered ? 2 : 5, line.label, 9);
  }
  screen.print(17, 5, "Voittojen keskiarvo heittoa kohti", 9);
  screen.print(18, 5, "Voittojen keskiarvo pelejä kohti"_cp, 9);
  screen.print(17, 48, "Ja peliminuutteja kohti", 9);
  for (const auto& line : lines) screen.print(line.row, 26, line.value, 11);

  const StatsFigures figures = statsFigures(stats);
  if (figures.wonPerThrow) screen.print(17, 39, platform::numText(*figures.wonPerThrow), 11);
  if (figures.wonPerGame) screen.print(18, 39, platform::numText(*figures.wonPerGame), 11);
  if (figures.wonPerMinute) screen.print(17, 72, platform::numText(*figures.wonPerMinute), 11);

  const struct {
    int x1, x2, height;
  } bars[] = {{357, 387, figures.barA},
              {420, 450, figures.barB},
              {488, 518, figures.barC},
              {545, 575, figures.barD}};
  // Bars grow upwards from y 189, so the height is subtracted.
  for (const auto& bar : bars) screen.fillBox(bar.x1, 189, bar.x2, 189 - bar.height, 9);

  if (figures.winLossX) {
    // Both parts meet at winLossX, the won part to its left and the staked part to its right.
    screen.fillBox(62, 172, *figures.winLossX, 218, 10);
    screen.fillBox(*figures.winLossX, 172, 298, 218, 12);
  }
}

}  // namespace tarno1
