// One game: the deals, the player's and the dealer's turns, the win and its
// collection, the double-up and the end of the game.
#include "games/tumpa/round.h"

#include <string>
#include <vector>

#include "cards/double_up.h"
#include "cards/text_fill.h"
#include "games/tumpa/count.h"
#include "games/tumpa/rules.h"
#include "games/tumpa/screen.h"
#include "games/tumpa/settings_bar.h"
#include "games/tumpa/values.h"
#include "platform/cp437.h"
#include "platform/numtext.h"
#include "shell/tone_sweep.h"
#include "shell/wallet.h"

namespace tumpa {

using namespace platform::literals;
using cards::clearArea;
using cards::fillRow;

namespace {

// What the player chose at a wait.
enum class Choice { Deal, Quit, Collect, DoubleUp };

struct Hand {
  std::vector<cards::Card> cards;
  int total = 0;
};

// Deals the next card of a hand to its place: the dealer's on rows 5-11, the
// player's on rows 13-19, each card 4 columns right of the previous one.
void dealCard(platform::Screen& screen, Hand& hand, cards::Card card, int rowAbove) {
  hand.cards.push_back(card);
  const int col = 3 + 4 * (static_cast<int>(hand.cards.size()) - 1);
  cards::drawCardFace(screen, rowAbove, col, card, kSuits);
  hand.total = handTotal(hand.cards);
}

// The stake key: one more, a note for it, and the table for the new stake.
void stakeKey(platform::Machine& machine, const Session& session, Game& game) {
  shell::stakeKey(game.wallet);
  shell::playStakeNote(machine, session.settings.sounds, kStakeNotes, game.wallet.stake);
  drawPayoutTable(machine.screen(), static_cast<int>(game.wallet.stake));
  machine.screen().print(2, 42, platform::numText(game.wallet.stake), 0, 2);
}

// Before a deal: Enter deals, "p" stake, "a" settings, "q" quits.
Choice beforeDealWait(platform::Machine& machine, Session& session, Game& game) {
  for (;;) {
    const int key = platform::lowerKey(machine.waitKey());
    if (key == 13) {
      clearArea(machine.screen(), 4, 19, 3, 34);
      return Choice::Deal;
    }
    if (key == 'p') stakeKey(machine, session, game);
    if (key == 'a') settingsBar(machine, session.settings);
    if (key == 'q') return Choice::Quit;
  }
}

// After a win: "v" collects, "t" doubles, "a" settings.
Choice winWait(platform::Machine& machine, Session& session) {
  for (;;) {
    const int key = platform::lowerKey(machine.waitKey());
    if (key == 'v') return Choice::Collect;
    if (key == 't') return Choice::DoubleUp;
    if (key == 'a') settingsBar(machine, session.settings);
  }
}

// The double-up's view of the game: its money, settings and keys bar.
cards::CardGame cardGameOf(platform::Machine& machine, Session& session, Game& game) {
  return {
      .machine = machine,
      .money = game,
      .switches = session.settings,
      .remarkColourStep = &session.remarkColourStep,
      .countStep =
          [&machine, &session](cards::Count, shell::Money amount) {
            return countStep(machine, amount, session.settings.countSpeed);
          },
      .drawKeysBar =
          [&machine, &game](cards::DoubleUpKeys keys) {
            const KeysBar bar = keys == cards::DoubleUpKeys::Guessing     ? KeysBar::Guessing
                                : keys == cards::DoubleUpKeys::CardTurned ? KeysBar::WinPending
                                                                          : KeysBar::BeforeDeal;
            drawKeysBar(machine.screen(), bar, game.wallet);
          },
      .openSettings = [&machine, &session] { settingsBar(machine, session.settings); },
      .slidePause = {},
  };
}

// The win line on row 21, the count of the win up from 1 and the offer.
void showWin(platform::Machine& machine, Session& session, Game& game) {
  cards::CardGame cardGame = cardGameOf(machine, session, game);
  cards::countWinUp(cardGame);
  cards::offerDoubleUp(machine.screen());
  drawKeysBar(machine.screen(), KeysBar::WinPending, game.wallet);
}

// One round from the stake to the evaluation; returns the kind of win.
WinType playRound(platform::Machine& machine, Game& game) {
  platform::Screen& screen = machine.screen();
  drawKeysBar(screen, KeysBar::BeforeDeal, game.wallet);
  clearArea(screen, 4, 19, 3, 44);
  clearArea(screen, 11, 17, 35, 41);
  const RoundCards round = shuffle([&machine] { return machine.rnd(); });

  Hand player;
  Hand dealer;
  int next = 0;
  dealCard(screen, dealer, round[kDealerFirst - 1], 4);
  dealCard(screen, player, round[kPlayerFirst - 1], 12);

  drawKeysBar(screen, KeysBar::PlayerTurn, game.wallet);
  bool bust = false;
  for (;;) {
    printTotals(screen, dealer.total, player.total);
    int key = 0;
    while (key != 'l' && key != 'r') key = platform::lowerKey(machine.waitKey());
    if (key == 'r') break;
    ++next;
    dealCard(screen, player, round[static_cast<std::size_t>(kPlayerFirst - 1 + next)], 12);
    const AfterCard after = afterPlayerCard(player.total, static_cast<int>(player.cards.size()));
    if (after == AfterCard::Bust) {
      shell::playSweep(machine, kFallingRumble);
      bust = true;
      break;
    }
    if (after == AfterCard::TurnOver) break;
  }

  if (!bust) {
    while (dealerDraws(player.total, dealer.total, static_cast<int>(dealer.cards.size()))) {
      machine.play(kDealerPause);
      const std::size_t position = kDealerFirst - 1 + dealer.cards.size();
      dealCard(screen, dealer, round[position], 4);
      screen.print(9, 40, platform::numText(static_cast<std::int64_t>(dealer.total)), 9, 0);
    }
    screen.print(10, 40, platform::numText(static_cast<std::int64_t>(player.total)), 15, 0);
  }
  return evaluate(player.cards, player.total, dealer.total);
}

// The screen is wiped in one of two ways chosen at random.
void gameOverWipe(platform::Machine& machine) {
  platform::Screen& screen = machine.screen();
  if (machine.rnd() < 0.5) {
    for (int start : {1, 2})
      for (int row = start; row <= 23; row += 2) {
        fillRow(screen, row, 0);
        machine.play("mft60p64");
      }
  } else {
    for (int col = 1; col <= 76; col += 5) {
      machine.play("mft120l64o0cp64 ");
      clearArea(screen, 1, 23, col, col + 4);
    }
  }
}

}  // namespace

void collectWin(platform::Machine& machine, Session& session, Game& game) {
  cards::CardGame cardGame = cardGameOf(machine, session, game);
  cards::collectWin(kDoubleUpStyle, cardGame);
}

void playGame(platform::Machine& machine, Session& session, Game& game) {
  platform::Screen& screen = machine.screen();
  drawGameScreen(screen);
  drawKeysBar(screen, KeysBar::BeforeDeal, game.wallet);
  for (;;) {
    if (beforeDealWait(machine, session, game) == Choice::Quit) return;
    if (!shell::takeStakeAtLeastOne(game.wallet)) {
      gameOverWipe(machine);
      return;
    }
    const WinType win = playRound(machine, game);
    game.pendingWin = payout(static_cast<int>(game.wallet.stake), win);
    if (win == WinType::None) {
      drawKeysBar(screen, KeysBar::BeforeDeal, game.wallet);
      if (game.wallet.total() == 0) {
        gameOverWipe(machine);
        return;
      }
      continue;
    }
    drawTableLine(screen, static_cast<int>(game.wallet.stake), win, 12, 2);
    showWin(machine, session, game);
    bool lost = false;
    for (bool pending = true; pending;) {
      if (winWait(machine, session) == Choice::Collect) {
        collectWin(machine, session, game);
        break;
      }
      cards::CardGame cardGame = cardGameOf(machine, session, game);
      switch (cards::doubleUp(kDoubleUpStyle, cardGame)) {
        case cards::DoubleUpResult::Won:
          break;
        case cards::DoubleUpResult::Collected:
          pending = false;
          break;
        case cards::DoubleUpResult::Lost:
          pending = false;
          lost = true;
          break;
      }
    }
    if (lost && game.wallet.total() == 0) {
      gameOverWipe(machine);
      return;
    }
  }
}

}  // namespace tumpa
