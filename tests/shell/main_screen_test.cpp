// The main-screen drawing loop with tables of other shapes than tarno1's: a
// nine-item menu with a mode of its own, and frame pieces that some styles
// leave out; and the stake key on a panel.
#include "shell/main_screen.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "glyph_reader.h"
#include "platform/music.h"
#include "tests/support/listening_backend.h"

namespace shell {
namespace {

using platform::Screen;

using shell::fakes::coloursIn;
using shell::fakes::graphicsScreen;

// A target-sum game's panel: every item drawn in every mode, lit in its own.
constexpr ModeSet kPlay{PanelMode::Idle, PanelMode::Throwing, PanelMode::NoWin,
                        PanelMode::TripleLost};
constexpr MenuItem kNineItems[] = {
    {21, 3, "Kaynnistys   [<] ", kPlay, ModeSet::all()},
    {22, 3, "Panos        [p] ", kPlay, ModeSet::all()},
    {23, 3, "Lopetus      [q]",
     ModeSet{PanelMode::Idle, PanelMode::Throwing, PanelMode::WinShown, PanelMode::NoWin,
             PanelMode::TripleLost},
     ModeSet::all()},
    {21, 23, "Voitonmaksu   [v]", ModeSet{PanelMode::WinShown}, ModeSet::all()},
    {22, 23, "Heitot        [h]", kPlay, ModeSet::all()},
    {23, 23, "Tavoite       [t]", kPlay, ModeSet::all()},
    {21, 44, "TRIPLAUS      [t]", ModeSet{PanelMode::WinShown}, ModeSet::all()},
    {22, 44, "SUURI         [s]", ModeSet{PanelMode::Tripling}, ModeSet::all()},
    {23, 44, "PIENI         [p]", ModeSet{PanelMode::Tripling}, ModeSet::all()},
};

TEST(MainScreenMenu, ItemsLitAndDrawnByTheirModeSets) {
  struct Case {
    PanelMode mode;
    int start, triple, big;  // colours of the items at (21,3), (21,44), (22,44)
  } const cases[] = {
      {PanelMode::Idle, 13, 8, 8},     {PanelMode::WinShown, 8, 13, 8},
      {PanelMode::Tripling, 8, 8, 13}, {PanelMode::TripleLost, 13, 8, 8},
      {PanelMode::Closed, 8, 8, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Screen screen = graphicsScreen();
    drawMenu(screen, kNineItems, c.mode, 13, 8);
    EXPECT_EQ(coloursIn(screen, 21, 3, 10), std::set<int>{c.start});
    EXPECT_EQ(coloursIn(screen, 21, 44, 8), std::set<int>{c.triple});
    EXPECT_EQ(coloursIn(screen, 22, 44, 5), std::set<int>{c.big});
  }
  // Drawn only in some modes: nothing at all in the others.
  constexpr MenuItem kRowOnly[] = {
      {8, 58, "Kaynnistys", kPlay, ModeSet::allBut({PanelMode::StakeKey})}};
  Screen screen = graphicsScreen();
  drawMenu(screen, kRowOnly, PanelMode::StakeKey, 13, 8);
  EXPECT_TRUE(coloursIn(screen, 8, 58, 10).empty());
  drawMenu(screen, kRowOnly, PanelMode::Start, 13, 8);
  EXPECT_EQ(coloursIn(screen, 8, 58, 10), std::set<int>{8});
}

TEST(MainScreenFrame, PiecesInTheirStyleColourOrLeftOut) {
  constexpr FramePiece kFrame[] = {
      {Piece::box(0, 0, 639, 349, 0), {8, 5, 8, 8}},
      // Drawn first in the big-win style only.
      {Piece::box(332, 277, 637, 347, 0), {kNotDrawn, 5, kNotDrawn, kNotDrawn}},
      {Piece::filledBox(335, 280, 634, 344, 0), {kNotDrawn, kNotDrawn, 0, kNotDrawn}},
      {Piece::line(490, 277, 490, 347, 0), {8, 5, 8, kNotDrawn}},
      {Piece::circle(308, 21, 17, 0), {14, kNotDrawn, 8, kNotDrawn}},
  };
  struct Case {
    FrameStyle style;
    int outer, bottomRight, divider, circle;
  } const cases[] = {
      {FrameStyle::Normal, 8, 0, 8, 14},
      {FrameStyle::BigWin, 5, 5, 5, 0},
      {FrameStyle::Closed, 8, 0, 8, 8},
      {FrameStyle::Won, 8, 0, 3, 0},  // the divider left out shows the fill beneath
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    Screen screen = graphicsScreen();
    screen.fillBox(335, 280, 634, 344, 3);  // to see the closed style's fill
    drawFrame(screen, kFrame, c.style);
    EXPECT_EQ(screen.pixel(0, 0), c.outer);
    EXPECT_EQ(screen.pixel(332, 300), c.bottomRight);
    EXPECT_EQ(screen.pixel(490, 300), c.divider);
    EXPECT_EQ(screen.pixel(325, 21), c.circle);
    EXPECT_EQ(screen.pixel(400, 300), c.style == FrameStyle::Closed ? 0 : 3);
  }
}

TEST(MainScreenTexts, WalletAtTheTablePlacesAndThrowsOnlyWhereDrawn) {
  constexpr MenuItem kNoItems[] = {{1, 1, "", ModeSet{}, ModeSet{}}};
  MainScreenTable table;
  table.wallet = {{6, 58, 9}, {6, 70, 14}, {2, 58, 12}, {2, 68, 12}, {4, 58, 12}, {4, 68, 12}};
  table.throws = {2, 5, 5};
  table.throwsText = "Heittoja:";
  table.throwsDrawn = ModeSet{PanelMode::Idle};
  table.menu = kNoItems;
  Screen screen = graphicsScreen();
  drawPanel(screen, table, PanelMode::Doubling, Wallet{50, 7, 3}, 4);
  EXPECT_EQ(coloursIn(screen, 6, 58, 5), std::set<int>{9});   // "PANOS"
  EXPECT_EQ(coloursIn(screen, 6, 70, 3), std::set<int>{14});  // the stake
  EXPECT_EQ(coloursIn(screen, 2, 68, 3), std::set<int>{12});  // the winnings
  EXPECT_EQ(coloursIn(screen, 4, 58, 5), std::set<int>{12});  // "PELIT"
  EXPECT_TRUE(coloursIn(screen, 2, 5, 12).empty());           // no throws in this mode
  drawPanel(screen, table, PanelMode::Idle, Wallet{50, 7, 3}, 4);
  EXPECT_EQ(coloursIn(screen, 2, 5, 12), std::set<int>{5});
}

// The stake key: one more stake, the table's note of the new stake when
// sounds are on, and the stake written again; nothing else of the panel.
TEST(MainScreenStakeKey, RaisesPlaysTheNoteOfTheNewStakeAndWritesIt) {
  MainScreenTable table;
  table.wallet = {{6, 58, 9}, {6, 70, 14}, {2, 58, 12}, {2, 68, 12}, {4, 58, 12}, {4, 68, 12}};
  table.stakeNotes = {"o4c", "o4d", "o4e", "o4f", "o4g"};
  std::vector<platform::SoundEntry> third;
  platform::MusicState state;
  ASSERT_TRUE(platform::parseMusic("o4e", state, third));
  for (const bool sounds : {true, false}) {
    SCOPED_TRACE(sounds);
    support::ListeningBackend backend;
    platform::Machine machine(backend);
    machine.screen().setMode(platform::ScreenMode::Graphics);
    Wallet wallet{50, 0, 2};
    pressStakeKey(machine, sounds, table, wallet);
    EXPECT_EQ(wallet.stake, 3);
    EXPECT_EQ(fakes::readCells(machine.screen(), 6, 58, 5).text, "PANOS");
    EXPECT_EQ(fakes::readCells(machine.screen(), 6, 70, 2).text, " 3");  // as BASIC writes it
    EXPECT_EQ(coloursIn(machine.screen(), 6, 70, 2), std::set<int>{14});
    EXPECT_TRUE(coloursIn(machine.screen(), 4, 58, 5).empty());  // the credit is not written
    ASSERT_EQ(backend.notes(), sounds ? 1 : 0);
    if (sounds) {
      EXPECT_DOUBLE_EQ(backend.heard.front().frequencyHz, third.front().frequencyHz);
    }
  }
}

}  // namespace
}  // namespace shell
