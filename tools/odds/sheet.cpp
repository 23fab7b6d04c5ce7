/*
 * Turns the worked-out figures of the games into one Markdown text, returned as a string; no odds
 * are searched for here, only formatted and now and then multiplied. oddsSheet writes the
 * introduction and appends one section per game. Each section takes its own figures struct,
 * gathers rows of ready text and passes them to table, with percentText, both and money making the
 * cells. Figures by stake sit at index stake - 1, so the loops count stakes from 1 and subtract
 * one when reading. Much of the prose around the figures is fixed wording, so a change of a game's
 * rules can call for new sentences as well as new numbers.
 */
#include "tools/odds/sheet.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace odds {

// The point character is the decimal separator, which lets the Finnish pages pass a comma and
// share the same rounding with this sheet.
std::string percentText(const Fraction& value, int decimals, char point) {
  return value.percent(decimals, point) + " %";
}

namespace {

using Row = std::vector<std::string>;

// A Markdown table.
std::string table(const Row& head, const std::vector<Row>& rows) {
  // Cells go in unescaped, so a "|" or a line break inside one would split the row.
  const auto line = [](const Row& cells) {
    std::string text = "|";
    for (const std::string& cell : cells) text += " " + cell + " |";
    return text + "\n";
  };
  std::string text = line(head);
  text += "|";
  // One separator cell per head cell. Rows are not padded or checked, so each caller has to build
  // rows as long as its head.
  for (std::size_t i = 0; i < head.size(); ++i) text += "---|";
  text += "\n";
  for (const Row& row : rows) text += line(row);
  // The extra line break leaves an empty line, without which the next paragraph would be read as
  // part of the table.
  return text + "\n";
}

std::string pct(const Fraction& value) { return percentText(value); }
// "84.72 % (61/72)".
std::string both(const Fraction& value) {
  // With a denominator of 1 the fraction would add nothing to the percentage, so it is left out.
  if (value.denominator() == 1) return pct(value);
  return pct(value) + " (" + value.text() + ")";
}
std::string money(Money amount) { return std::to_string(amount); }
// Groups of three digits apart: "10 000 000".
std::string number(std::int64_t value) {
  const std::string digits = std::to_string(value);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A space goes in where the digits still to come are a multiple of three: in 10000000 that is
    // before index 2 (six left) and index 5 (three left). The test for '-' keeps a space from
    // following the sign, so -100000 gives "-100 000" and not "- 100 000".
    if (i > 0 && (digits.size() - i) % 3 == 0 && digits[i - 1] != '-') grouped += ' ';
    grouped += digits[i];
  }
  return grouped;
}
std::string stakeHead(int stake) { return "stake " + std::to_string(stake); }

// Gives the label and then one cell per stake in rising order, which is the column order of
// stakesHead; the two are meant to be used together.
Row byStakeRow(std::string label, const ByStake& values) {
  Row row{std::move(label)};
  for (const Fraction& value : values) row.push_back(both(value));
  return row;
}

// The first cell names the rows; the kStakes cells after it match what byStakeRow puts out.
Row stakesHead(std::string first) {
  Row head{std::move(first)};
  for (int stake = 1; stake <= kStakes; ++stake) head.push_back(stakeHead(stake));
  return head;
}

// Indexed directly by rank 1-13, so the empty entry at 0 has to stay for the names to line up with
// the pack's ranks.
constexpr std::array<std::string_view, kRanks + 1> kCardNames = {
    "", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

std::string tarno1Section(const Tarno1Figures& f) {
  std::string text = "## tarno1\n\n";
  text +=
      "One throw of three dice; the patterns are tried from the top and the first that fits "
      "pays:\n\n";
  std::vector<Row> rows;
  for (const PayLine& line : f.lines)
    rows.push_back({line.label, money(line.multiplier), line.chance.text()});
  rows.push_back({"any win", "", f.winChance.text()});
  text += table({"pattern", "pays × stake", "chance"}, rows);
  // offerLimit is optional and is read here without a test, so the figures must come with a limit
  // set.
  const Money limit = *f.doubleUp.offerLimit;
  // The return of a collected win does not depend on the stake, so the one figure is repeated for
  // all five columns; the doubled rows have a figure for each stake because the limit is a fixed
  // sum of money.
  text +=
      table(stakesHead("one throw a turn"),
            {byStakeRow("every win collected", ByStake{f.throwReturn, f.throwReturn, f.throwReturn,
                                                       f.throwReturn, f.throwReturn}),
             byStakeRow("every win doubled once", f.once),
             byStakeRow("doubled until paid at once", f.untilForced)});
  text += "- The throw returns " + both(f.throwReturn) +
          " at every stake: each of the 216 throws of three dice counted once, with what its "
          "pattern pays.\n";
  // With two fair dice 15 of the 36 throws sum to 8-12, 15 to 2-6 and 6 to 7, so either guess wins
  // 15/36 = 5/12 and a doubled win returns 2 × 5/12 = 5/6. The ranges are fixed text, while the
  // chance and the return come from the figures.
  text +=
      "- The double-up doubles the win and keeps it when the guess on two hidden dice is "
      "right: big 8–12 or small 2–6, " +
      f.doubleUp.winChance.text() + " either way (a 7 loses both). One double-up returns " +
      both(f.doubleUp.perGamble()) +
      " of the win it stakes, so every double-up costs the player; collecting every win is the "
      "best play.\n";
  // Were the limit 100, a win of 10 would go 20, 40, 80, 160 and be paid after four double-ups,
  // and a win of 50 would go 100, 200 and be paid after two. Each double-up loses a share on
  // average, so stopping sooner costs less.
  text += "- A win above " + money(limit) +
          " mk is not offered for the double-up, and a doubled win above " + money(limit) +
          " mk is paid at once: doubling until then stops sooner at a higher stake.\n\n";
  return text;
}

std::string tarno2Section(const Tarno2Figures& f) {
  std::string text = "## tarno2\n\n";
  text +=
      "One throw of three dice: a sum equal to the target pays the target's multiple of the "
      "stake, and three equal dice pay " +
      money(f.threeEqualMultiplier) + " × stake as well (chance " + f.threeEqualChance.text() +
      ", whatever the target). One throw a turn:\n\n";
  std::vector<Row> rows;
  // Only the first and last stakes are shown to keep the table narrow; the stakes between them
  // appear in the table of exact fractions below.
  for (const Tarno2Target& t : f.targets)
    rows.push_back({std::to_string(t.target), money(t.multiplier), t.hitChance.text(),
                    both(t.throwReturn), pct(t.once[0]), pct(t.once[kStakes - 1]),
                    pct(t.untilForced[0]), pct(t.untilForced[kStakes - 1])});
  text += table({"target", "pays × stake", "chance of the sum", "every win collected",
                 "tripled once, stake 1", "tripled once, stake 5",
                 "tripled until paid at once, stake 1", "until paid at once, stake 5"},
                rows);
  const Money limit = *f.triple.offerLimit;
  // Relies on the targets being in rising order from 3, so that front() is 3 and index 3 is 6.
  // Which targets return least and most is fixed wording; only the percentages follow the figures.
  // A sum s and 21 - s come up equally often with three dice, which is why the targets are named
  // in pairs.
  text +=
      "- The return of a target is the same at every stake: the chance of its sum times its "
      "multiple, and three equal dice. The targets 3 and 18 return least, " +
      pct(f.targets.front().throwReturn) + ", and 6 and 15 most, " + pct(f.targets[3].throwReturn) +
      " (6 is the target a program starts with).\n";
  // Of the 216 throws of three fair dice 108 sum to 3-10 and 108 to 11-18, so a guess is right
  // half the time and a tripled win returns 3 × 1/2 = 3/2 of what it stakes.
  text +=
      "- The triple-up triples the win and keeps it when the next three dice are on the side "
      "guessed, small 3–10 or big 11–18: " +
      f.triple.winChance.text() + " either way. One triple-up returns " +
      both(f.triple.perGamble()) +
      " of the win it stakes: **it favours the player**, and tripling every win until it is "
      "collected at once is the best play.\n";
  text += "- A win above " + money(limit) +
          " mk is not offered for the triple-up, and a tripled win above " + money(limit) +
          " mk is collected at once; that limit is where the gain stops, which is why "
          "a win that starts high gains less.\n\n";
  // The empty line after the summary is needed: without it Markdown would take the table inside
  // the HTML block as plain text.
  text += "<details><summary>The exact fractions of the triple-ups</summary>\n\n";
  std::vector<Row> exact;
  for (const Tarno2Target& t : f.targets) {
    Row row{std::to_string(t.target)};
    // All the once figures come first and then all the until-paid ones; the two head loops below
    // keep the same order, giving 1 + 2 × kStakes columns.
    for (int stake = 1; stake <= kStakes; ++stake)
      row.push_back(t.once[static_cast<std::size_t>(stake - 1)].text());
    for (int stake = 1; stake <= kStakes; ++stake)
      row.push_back(t.untilForced[static_cast<std::size_t>(stake - 1)].text());
    exact.push_back(row);
  }
  Row head{"target"};
  for (int stake = 1; stake <= kStakes; ++stake) head.push_back("once, " + stakeHead(stake));
  for (int stake = 1; stake <= kStakes; ++stake) head.push_back("until paid, " + stakeHead(stake));
  text += table(head, exact);
  text += "</details>\n\n";
  return text;
}

std::string tarno3Section(const Tarno3Figures& f) {
  std::string text = "## tarno3\n\n";
  text +=
      "Both sides throw three dice. The higher sum wins that side's stake back (the player's "
      "chance " +
      f.sumWinChance.text() + ", a tie " + f.sumTieChance.text() +
      " pays nobody); a combination of a side's own dice replaces that by its multiple of its "
      "stake, whatever the sums:\n\n";
  std::vector<Row> rows;
  for (const PayLine& line : f.lines)
    rows.push_back({line.label, money(line.multiplier), line.chance.text()});
  text += table({"combination", "pays × stake", "chance"}, rows);
  text +=
      table(stakesHead("the player, one throw a turn"),
            {byStakeRow("every win collected", ByStake{f.throwReturn, f.throwReturn, f.throwReturn,
                                                       f.throwReturn, f.throwReturn}),
             byStakeRow("every win doubled once", f.once),
             byStakeRow("doubled until paid at once", f.untilForced)});
  // The remark about the computer's stake is printed only when the figures say the return is equal
  // at all of them. The 46656 throws are 216 for the player times 216 for the computer.
  text += "- The player's throw returns " + both(f.throwReturn) +
          (f.sameAtEveryComputerStake ? " whatever the computer stakes" : "") +
          ": each of the 46656 throws of both sides' dice counted once. **The throw favours the "
          "player**; the computer's own throw returns the same to it.\n";
  // The computer's double-up comes as a bare chance, not with a perGamble of its own, so its
  // return is made here: a won guess pays twice the win, hence the chance times 2.
  text +=
      "- The player's double-up keeps a hidden 7 only a third of the time and throws the dice "
      "again otherwise: a guess wins " +
      f.playerDouble.winChance.text() + " of the time and a double-up returns " +
      both(f.playerDouble.perGamble()) +
      " of the win it stakes. The computer's double-up "
      "throws its 7 again only a quarter of the time: it wins " +
      f.computerDoubleChance.text() + ", a return of " +
      both(f.computerDoubleChance * Fraction(2)) + ".\n";
  text += "- A win above " + money(*f.playerDouble.offerLimit) +
          " mk is paid at once, also after a won double-up.\n\n";
  // Without measured games the section ends here, so the play settings and the games per type are
  // not printed.
  if (f.opponents.empty()) return text;
  text += "Whole games against each type of computer opponent, from the start money " +
          money(f.play.startMoney) + " of both sides: the player stakes " + money(f.play.stake) +
          " mark, throws once a turn and collects every win, and wins the game when the computer "
          "goes broke first.\n\n";
  // The pay lines have three cells and the opponents seven, so the old rows must go before the
  // vector is used again.
  rows.clear();
  for (const Tarno3Opponent& o : f.opponents) {
    char chance[64];
    // The chance and its standard error are both shares of 1, so both are multiplied by 100 to be
    // percentages.
    std::snprintf(chance, sizeof chance, "%.3f %% ± %.3f %%", 100.0 * o.winChance().value(),
                  100.0 * o.standardError());
    char turns[32];
    // Both counts are made doubles before dividing, or the mean would lose its decimals: 7 turns
    // in 2 games must give 3.5, not 3. The games must not be 0.
    std::snprintf(turns, sizeof turns, "%.1f",
                  static_cast<double>(o.count.turns) / static_cast<double>(o.count.games));
    rows.push_back({std::to_string(o.type) + " " + o.name, number(o.count.games),
                    number(o.count.won), number(o.count.lost), number(o.count.unfinished), chance,
                    turns});
  }
  text += table(
      {"opponent", "games", "won", "lost", "unfinished", "the player wins", "turns a game"}, rows);
  text +=
      "- Measured, not exact: a game's state is both sides' PELIT and VOITOT, which the stake "
      "rules and the computer's doubling read apart and which have no bound, so the chain "
      "over them is too large to solve exactly. The games are played by the game's own rule "
      "code (its stakes, throws, combinations, checks, the computer's stake, threshold and "
      "double-up throws), " +
      number(f.gamesPerType) +
      " games a type from fixed seeds. After ± stands one standard error; the true chance is "
      "within four of them but for a chance of 1 in 15 000. A game still going after " +
      number(f.play.turnLimit) + " turns would count as unfinished.\n\n";
  return text;
}

// An empty cell means the best play never comes to such a hand. alwaysTake is looked at before
// standFrom, whose number would mean nothing in that case. The star can follow either form, as in
// "17*" or "take*".
std::string standCell(const StandCell& cell) {
  if (!cell.seen) return "";
  std::string text = cell.alwaysTake ? "take" : std::to_string(cell.standFrom);
  if (cell.depends) text += "*";
  return text;
}

std::string tumpaSection(const TumpaFigures& f) {
  std::string text = "## tumpa\n\n";
  text +=
      "Twenty cards of one shuffled pack are dealt for a round: the dealer's first card and "
      "the player's first card are shown, the player takes cards one by one (a total over 21 "
      "is bust; 21 or seven cards end the turn), then the dealer takes cards while the "
      "player's total is higher and it holds fewer than seven. Every figure is exact, worked "
      "out over every order in which the cards can come.\n\n";
  text +=
      "Taking a card while the total is below N, the return by stake (the best N of each "
      "stake in bold):\n\n";
  std::vector<Row> rows;
  // below and belowReturn run side by side: row i of the returns belongs to the limit below[i].
  for (std::size_t i = 0; i < f.below.size(); ++i) {
    Row row{std::to_string(f.below[i])};
    for (int stake = 1; stake <= kStakes; ++stake) {
      const auto s = static_cast<std::size_t>(stake - 1);
      const std::string cell = pct(f.belowReturn[i][s]);
      // Bold goes to the row whose N equals bestBelow for that stake, not to the highest printed
      // percentage, so rows that look equal after rounding still leave one bold cell in a column.
      row.push_back(f.bestBelow[s] == f.below[i] ? "**" + cell + "**" : cell);
    }
    rows.push_back(row);
  }
  text += table(stakesHead("take below N"), rows);
  rows.clear();
  for (int stake = 1; stake <= kStakes; ++stake) {
    const auto s = static_cast<std::size_t>(stake - 1);
    // Turns the best N into its row of belowReturn. This holds only while the rows start at
    // kLeastBelow and rise by one, so that N = kLeastBelow is row 0 and the next N is row 1.
    const auto at = static_cast<std::size_t>(f.bestBelow[s] - TumpaFigures::kLeastBelow);
    rows.push_back({std::to_string(stake), std::to_string(f.bestBelow[s]),
                    both(f.belowReturn[at][s]), both(f.bestReturn[s]), pct(f.bestBelowOnce[s]),
                    pct(f.bestBelowUntilForced[s])});
  }
  text += table({"stake", "best N", "its return", "the best play", "best N, doubled once",
                 "best N, doubled until paid at once"},
                rows);
  text +=
      "- The best play knows the player's own cards and the dealer's first card and takes a "
      "card only where that pays more on average than standing. Higher stakes pay far more "
      "for 21 with many cards, so the best play takes more cards there.\n";
  // Of 13 equally common ranks six are small, six are big and one is the 7, so a guess on a full
  // pack wins 6/13 and a double-up returns 12/13. Only forcedAbove is used here, as a round's win
  // is offered whatever its size.
  text += "- The card double-up: a card of a full pack, small A–6 or big 8–K, " +
          f.doubleUp.winChance.text() + " either way (a 7 loses both); a double-up returns " +
          both(f.doubleUp.perGamble()) +
          " of the win it stakes. A round's win may be doubled "
          "whatever its size; a double-up win above " +
          money(f.doubleUp.forcedAbove) + " mk is collected at once.\n\n";
  for (int stake = 1; stake <= kStakes; ++stake) {
    const auto s = static_cast<std::size_t>(stake - 1);
    // Stake 1 stays in view and the other stakes are folded away: the block opens once, before the
    // table of stake 2, and is closed after the loop. The closing tag is written regardless, so
    // there must be at least two stakes.
    if (stake == 2) text += "<details><summary>The best play at the stakes 2–5</summary>\n\n";
    text += "The best play at stake " + std::to_string(stake) +
            ": take a card below the total shown, by the cards held and the dealer's first card "
            "(\"take\": always; * where the cards themselves decide for some hands, the figure "
            "being what is best for most of them):\n\n";
    Row head{"cards held"};
    // Starts at 1 because index 0 of the names and of byDealerCard is unused; the row loop below
    // runs the same way, which keeps each cell under its card.
    for (int card = 1; card <= kRanks; ++card)
      head.emplace_back(kCardNames[static_cast<std::size_t>(card)]);
    rows.clear();
    for (const StandRow& r : f.standTables[s]) {
      // Hard and soft hands with the same number of cards are separate rows, and the note on the
      // ace is what tells them apart.
      Row row{std::to_string(r.cards) + (r.soft ? ", an ace as 14" : "")};
      for (int card = 1; card <= kRanks; ++card)
        row.push_back(standCell(r.byDealerCard[static_cast<std::size_t>(card)]));
      rows.push_back(row);
    }
    text += table(head, rows);
  }
  text += "</details>\n\n";
  text += "<details><summary>The exact fractions of the rules</summary>\n\n";
  rows.clear();
  // The same returns as in the first table, now as fractions, so that a reader can check what the
  // rounding hides.
  for (std::size_t i = 0; i < f.below.size(); ++i) {
    Row row{std::to_string(f.below[i])};
    for (const Fraction& value : f.belowReturn[i]) row.push_back(value.text());
    rows.push_back(row);
  }
  text += table(stakesHead("take below N"), rows);
  rows.clear();
  for (int stake = 1; stake <= kStakes; ++stake) {
    const auto s = static_cast<std::size_t>(stake - 1);
    rows.push_back({std::to_string(stake), f.bestReturn[s].text(), f.bestBelowOnce[s].text(),
                    f.bestBelowUntilForced[s].text()});
  }
  text += table(
      {"stake", "the best play", "best N, doubled once", "best N, doubled until paid at once"},
      rows);
  text += "</details>\n\n";
  return text;
}

std::string kivoSection(const KivoFigures& f) {
  std::string text = "## kivo\n\n";
  // For one mark and one hit the formula gives C(51, 9) / C(52, 10) = 10/52, the share of the pack
  // that is drawn.
  text +=
      "Ten different numbers are drawn out of the 52 of a pack; h of m marked numbers are hit "
      "with the chance C(m, h) · C(52 − m, 10 − h) / C(52, 10), and the table pays by marks "
      "and hits:\n\n";
  std::vector<Row> rows;
  for (std::size_t m = 0; m < f.markReturn.size(); ++m) {
    std::string pays;
    // Goes from the most hits down to 1 and leaves out 0. The test comes before the decrease, so a
    // size of 4 runs the body with h = 3, 2, 1 and then stops, and an empty list does not enter it
    // at all.
    for (std::size_t h = f.multipliers[m].size(); h-- > 1;) {
      // Hits that pay nothing are not listed. The comma below therefore depends on whether any
      // text is there yet, not on h.
      if (f.multipliers[m][h] == 0) continue;
      if (!pays.empty()) pays += ", ";
      pays += std::to_string(h) + (h == 1 ? " hit " : " hits ") + money(f.multipliers[m][h]);
    }
    // Index m stands for m + 1 marks, while hits are indexed by their own number.
    rows.push_back({std::to_string(m + 1), pays, both(f.markReturn[m]), pct(f.once[m][0]),
                    pct(f.once[m][kStakes - 1]), pct(f.untilForced[m][0]),
                    pct(f.untilForced[m][kStakes - 1])});
  }
  text += table({"marks", "pays × stake", "every win collected", "doubled once, stake 1",
                 "doubled once, stake 5", "doubled until paid at once, stake 1",
                 "until paid at once, stake 5"},
                rows);
  // multipliers[3][3] is four marks with three hits: the first index is one less than the marks,
  // the second is the hits themselves.
  text +=
      "- The return of a count of marks is the same at every stake. Four marks with three hits "
      "pay " +
      money(f.multipliers[3][3]) + " × stake, as the table on the screen shows.\n";
  // Two separate limits: offerLimit is for the win of the round before any double-up and must be
  // set, forcedAbove is for a win that has already been doubled.
  text += "- The card double-up is tumpa's, " + both(f.doubleUp.perGamble()) +
          " a double-up, but a round's win above " + money(*f.doubleUp.offerLimit) +
          " mk is collected at once without it, and so is a double-up win above " +
          money(f.doubleUp.forcedAbove) + " mk.\n\n";
  return text;
}

}  // namespace

// The introduction tells of a test that compares the written file with this text, so a change of
// wording here, even of a space, means making the file again. The 84.72 % in it is an example
// written out by hand and does not follow the figures.
std::string oddsSheet(const AllFigures& figures) {
  std::string text =
      "# The odds of Casino Varkon\n\n"
      "Made by `tools/odds` from the games' own rule code and tables: `make odds` writes this "
      "file, and a test fails when it is not what the program prints now. `make odds-check` "
      "plays the bets through the games' own programs and compares.\n\n"
      "A bet's return is what it pays back on average of every mark staked: 84.72 % gives back "
      "84.72 marks of every 100 staked in the long run, and a return above 100 % gains. The "
      "figures are exact fractions, worked out over every throw of the dice or every order of "
      "the cards, with their percentages rounded to two decimals; only the chance of winning a "
      "whole game of tarno3 is measured. A gamble of a win (double-up, triple-up) is counted in "
      "the return of the bet it follows.\n\n";
  // Each section starts with its own heading and ends with an empty line, so they can be joined as
  // they are or put in another order.
  text += tarno1Section(figures.tarno1);
  text += tarno2Section(figures.tarno2);
  text += tarno3Section(figures.tarno3);
  text += tumpaSection(figures.tumpa);
  text += kivoSection(figures.kivo);
  return text;
}

}  // namespace odds
