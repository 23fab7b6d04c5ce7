// One game: the deals, the player's and the dealer's turns, the win and its
// collection, the double-up and the end of the game.
#include <string>
#include <vector>

#include "games/tumpa/count.h"
#include "games/tumpa/game.h"
#include "platform/cp437.h"
#include "platform/numtext.h"
#include "shell/wallet.h"

namespace tumpa {

using namespace platform::literals;

namespace {

// What the player chose at a wait.
enum class Choice { Deal, Quit, Collect, DoubleUp };

enum class DoubleUpResult { Won, Collected, Lost };

struct Hand {
  std::vector<cards::Card> cards;
  int total = 0;
};

void playTone(platform::Machine& machine, double frequencyHz, double durationTicks) {
  machine.sound(frequencyHz, durationTicks);
}

void fallingRumble(platform::Machine& machine) {
  for (int f = 80; f >= 40; --f) playTone(machine, f, f / 400.0);
}

// Deals the next card of a hand to its place: the dealer's on rows 5-11, the
// player's on rows 13-19, each card 4 columns right of the previous one.
void dealCard(platform::Screen& screen, Hand& hand, cards::Card card, int rowAbove) {
  hand.cards.push_back(card);
  const int col = 3 + 4 * (static_cast<int>(hand.cards.size()) - 1);
  cards::drawCardFace(screen, rowAbove, col, card);
  hand.total = handTotal(hand.cards);
}

// The stake key: one more, a note for it, and the table for the new stake.
void stakeKey(platform::Machine& machine, const Session& session, Game& game) {
  shell::stakeKey(game.wallet);
  static constexpr std::string_view kNotes[5] = {"mft200l16o4c", "mft200l16o4e", "mft200l16o4g",
                                                 "mft200l16o4a+", "mft200l16o5c"};
  if (session.settings.sounds) machine.play(kNotes[game.wallet.stake - 1]);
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

void playCountStep(platform::Machine& machine, const Session& session, const CountTunes& tunes) {
  if (session.settings.sounds) machine.play(tunes.click);
  machine.play(tunes.pause);
}

// The win line on row 21 and the count of the win up from 1.
void showWin(platform::Machine& machine, const Session& session, Game& game) {
  platform::Screen& screen = machine.screen();
  fillRow(screen, 21, 5);
  screen.print(21, 5, "VOITIT", 11, 5);
  fillRow(screen, 21, 1, 14, 20);
  screen.print(21, 23, "MK", 11, 5);
  const CountTunes tunes = countTunes(game.pendingWin, session.settings.countSpeed);
  for (shell::Money i = 1; i <= game.pendingWin; ++i) {
    screen.print(21, 15, platform::numText(i), 15, 1);
    playCountStep(machine, session, tunes);
  }
  screen.print(21, 30, "TUPLAATKO ?", 13, 5);
  drawKeysBar(screen, KeysBar::WinPending, game.wallet);
}

// The prompt of the double-up: scrolls until "p" or "s".
cards::Guess guessPrompt(platform::Machine& machine, Session& session) {
  static constexpr std::string_view kScroll =
      "                     PIENI A, 1, 2, 3, 4, 5, 6 VAI SUURI 8, 9, 10, J, Q, K ";
  platform::Screen& screen = machine.screen();
  int position = 20;
  int blink = 0;
  for (;;) {
    const std::string keyText = machine.pollKey();
    position += 1;
    blink += 1;
    if (blink > 10) blink = 1;
    screen.print(21, 55, kScroll.substr(static_cast<std::size_t>(position - 1), 23), 12, 5);
    screen.print(21, 30, blink <= 5 ? "SUURI      " : "      PIENI", 14, 5);
    if (keyText.size() == 1) {
      const int key = platform::lowerKey(static_cast<unsigned char>(keyText[0]));
      if (const auto guess = cards::guessFromKey(key)) return *guess;
      if (key == 'a') settingsBar(machine, session.settings);
    }
    machine.play("mft70p32");
    if (position > 75) position = 0;
  }
}

DoubleUpResult doubleUp(platform::Machine& machine, Session& session, Game& game) {
  platform::Screen& screen = machine.screen();
  game.limitReached = false;
  clearArea(screen, 4, 20, 1, 80);
  fillRow(screen, 21, 5, 30, 77);
  screen.print(21, 5, "PANOS ", 11, 5);
  screen.print(21, 23, "MK", 11, 5);
  const shell::Money amount = game.pendingWin;
  const CountTunes tunes = countTunes(amount, session.settings.countSpeed);
  for (shell::Money i = 0; i < amount; ++i) {
    game.pendingWin += 1;
    screen.print(21, 15, platform::numText(game.pendingWin), 15, 1);
    playCountStep(machine, session, tunes);
  }
  cards::showDoubleUpBack(screen, kTumpaCardPlace);
  const cards::Card card = cards::cardFromRandom(machine.rnd());
  if (session.settings.music)
    for (int f = 100; f <= 1000; f += 200) playTone(machine, f, f / 1000.0);
  drawKeysBar(screen, KeysBar::Guessing, game.wallet);

  const cards::Guess guess = guessPrompt(machine, session);
  drawKeysBar(screen, KeysBar::WinPending, game.wallet);
  fillRow(screen, 21, 5, 30, 74);
  cards::turnDoubleUpCard(screen, kTumpaCardPlace, card);

  if (cards::guessWins(card, guess)) {
    screen.print(21, 5, "VOITIT", 11, 5);
    if (guess == cards::Guess::Small)
      screen.print(21, 36, "PIENI", 14, 5);
    else
      screen.print(21, 30, "SUURI", 14, 5);
    if (session.settings.music) machine.play("mfmno1t200 l16ceg >l8c.");
    if (game.pendingWin > cards::kDoubleUpLimit) {
      game.limitReached = true;
      collectWin(machine, session, game);
      return DoubleUpResult::Collected;
    }
    return DoubleUpResult::Won;
  }
  game.pendingWin = 0;
  drawKeysBar(screen, KeysBar::BeforeDeal, game.wallet);
  if (session.settings.music) fallingRumble(machine);
  fillRow(screen, 21, 7);
  return DoubleUpResult::Lost;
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
    if (player.total > 21) {
      fallingRumble(machine);
      bust = true;
      break;
    }
    if (player.total == 21 || static_cast<int>(player.cards.size()) == kMaxHand) break;
  }

  if (!bust) {
    while (player.total > dealer.total && static_cast<int>(dealer.cards.size()) < kMaxHand) {
      machine.play("mft80p4");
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
  platform::Screen& screen = machine.screen();
  const CountTunes tunes = countTunes(game.pendingWin, session.settings.countSpeed);
  screen.print(21, 5, "VOITIT", 11, 5);
  screen.print(21, 23, "MK", 11, 5);
  Remark remark{};
  if (game.limitReached)
    remark = remarkFor(1 + static_cast<int>(platform::basicInt(5 * machine.rnd())));
  const shell::Money steps = game.pendingWin;
  for (shell::Money i = 0; i < steps; ++i) {
    game.pendingWin -= 1;
    game.wallet.winnings += 1;
    screen.print(21, 15, platform::numText(game.pendingWin), 15, 1);
    screen.print(2, 72, platform::numText(game.wallet.winnings), 15, 1);
    if (session.settings.sounds) machine.play(tunes.click);
    session.remarkColourStep = session.remarkColourStep >= 9 ? 1 : session.remarkColourStep + 1;
    if (!remark.text.empty())
      screen.print(19, remark.col, remark.text, remarkColour(session.remarkColourStep), 0);
    machine.play(tunes.pause);
  }
  fillRow(screen, 21, 7);
  clearArea(screen, 19, 19, 28, 51);
  // Deliberate: the keys bar is not redrawn here; it keeps the keys of the
  // win until the next deal redraws it.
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
      switch (doubleUp(machine, session, game)) {
        case DoubleUpResult::Won:
          break;
        case DoubleUpResult::Collected:
          pending = false;
          break;
        case DoubleUpResult::Lost:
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
