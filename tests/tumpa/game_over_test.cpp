// The end of a game: a deal asked for with no money left wipes the screen in
// one of two ways, watched at every sound the wipe makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "games/tumpa/round.h"
#include "platform/machine.h"
#include "speaker_backend.h"

namespace tumpa {
namespace {

using fakes::SpeakerBackend;

bool rowBlank(const platform::Screen& screen, int row, int fromCol = 1, int toCol = 80) {
  for (int col = fromCol; col <= toCol; ++col) {
    const platform::TextCell& cell = screen.cell(row, col);
    if (cell.bg != 0 || cell.code != ' ') return false;
  }
  return true;
}

// The rows of the game screen that hold something before the wipe.
const std::vector<int> kRowsWithContent = {1, 2, 3, 4, 21, 22, 23};

enum class Wipe { Unknown, Rows, Strips };

// Plays a game with nothing left: Enter asks for a deal and the game ends.
// Returns the kind of wipe seen; every check is made as the sounds come.
Wipe wipeWithSeed(std::uint64_t seed) {
  SpeakerBackend backend;
  platform::Machine machine(backend);
  machine.seed(seed);
  machine.keyboard().buffer.push(platform::Key::character('\r'));
  Session session;
  Game game;  // credit 0, winnings 0
  Wipe wipe = Wipe::Unknown;
  // Rows: odd rows 1-23, then even rows 2-22, each followed by "mft60p64".
  std::vector<int> rowOrder;
  for (int row = 1; row <= 23; row += 2) rowOrder.push_back(row);
  for (int row = 2; row <= 22; row += 2) rowOrder.push_back(row);
  int rowsDone = 0;
  // Strips: five columns from 1, 6, ... 76, each preceded by "mft120l64o0cp64 ".
  int stripsStarted = 0;
  backend.sink.onEntry = [&](const platform::SoundEntry& entry) {
    const platform::Screen& screen = machine.screen();
    const bool rowPause =
        entry.frequencyHz == 0.0 && std::abs(entry.durationSeconds - 0.0625) < 1e-6;
    const bool stripNote = std::abs(entry.frequencyHz - 1193182.0 / 18078) < 0.5;
    if (wipe == Wipe::Unknown)
      wipe = rowPause ? Wipe::Rows : stripNote ? Wipe::Strips : Wipe::Unknown;
    if (wipe == Wipe::Rows && rowPause) {
      ++rowsDone;
      for (int row : kRowsWithContent) {
        const auto at = std::find(rowOrder.begin(), rowOrder.end(), row) - rowOrder.begin();
        EXPECT_EQ(rowBlank(screen, row), at < rowsDone)
            << "row " << row << " at pause " << rowsDone;
      }
    }
    if (wipe == Wipe::Strips && stripNote) {
      ++stripsStarted;
      for (int strip = 0; strip < 16; ++strip) {
        const int col = 1 + 5 * strip;
        const bool blank = rowBlank(screen, 2, col, col + 4) && rowBlank(screen, 23, col, col + 4);
        EXPECT_EQ(blank, strip < stripsStarted - 1)
            << "strip at column " << col << " at note " << stripsStarted;
      }
    }
  };
  playGame(machine, session, game);
  EXPECT_EQ(rowsDone, wipe == Wipe::Rows ? 23 : 0);
  EXPECT_EQ(stripsStarted, wipe == Wipe::Strips ? 16 : 0);
  for (int row = 1; row <= 23; ++row) EXPECT_TRUE(rowBlank(machine.screen(), row)) << "row " << row;
  return wipe;
}

TEST(GameOver, NoMoneyAtTheDealWipesByRowsOrByStrips) {
  int rows = 0;
  int strips = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const Wipe wipe = wipeWithSeed(seed);
    ASSERT_NE(wipe, Wipe::Unknown) << "seed " << seed;
    (wipe == Wipe::Rows ? rows : strips) += 1;
  }
  // Chosen with equal chance.
  EXPECT_GE(rows, 10);
  EXPECT_GE(strips, 10);
}

}  // namespace
}  // namespace tumpa
