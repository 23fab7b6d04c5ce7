#!/usr/bin/env python3
"""Writes the replay corpus: scripts of random keys for every game, each with
outputs in the middle of the run, at a moment of the clock and at its end.
The scripts are kept in the tree; this only makes them again
(tests/corpus/make_scripts.py tests/corpus/scripts)."""
import random
import sys
from pathlib import Path

# The keys each game takes, some more often than others, and a few it does not;
# the keys that end a game or the program come seldom, so that a run goes far.
RARE = ['"q"', 'Esc']
COMMON = ['Backspace', 'Alt+245', '"x"', '"Q"', 'Del', 'F1', 'Tab']
KEYS = {
    'tarno1': ['Enter'] * 8 + ['"p"', '"h"', '"t"', '"t"', '"v"', '"s"', '"p"', '"+"', '"a"',
               '"k"', '"l"', '"4"', '"6"', '"8"', '"2"', '"o"', 'Up', 'Down', 'Left',
               'Right', 'KP4', 'KP6', '"Matti"', '"T"'],
    'tarno2': ['Enter'] * 8 + ['"p"', '"h"', '"t"', '"t"', '"v"', '"s"', '"p"', '"+"', '"a"',
               '"k"', '"l"', '"4"', '"6"', '"8"', '"2"', '"o"', 'Up', 'Down', 'Left',
               'Right', '"Liisa"'],
    'tarno3': ['Enter'] * 8 + ['"p"', '"h"', '"t"', '"t"', '"v"', '"s"', '"p"', '"+"', '"a"',
               '"k"', '"l"', '"4"', '"6"', '"8"', '"2"', '"o"', '"q"', '"1"', '"2"', '"3"',
               '"4"', 'Up', 'Down', 'Left', 'Right', '"Ville"'],
    'tumpa': ['Enter'] * 6 + ['"l"'] * 4 + ['"r"'] * 3 + ['"p"', '"t"', '"t"', '"v"', '"s"',
              '"p"', '"a"', '"4"', '"6"', '"8"', '"2"', 'Left', 'Right', '"o"', '"1"',
              '"5"', '"0"'],
    'kivo': ['Enter'] * 6 + ['Up', 'Down', 'Left', 'Right'] * 2 + ['"v"'] * 3 + ['"r"', '"p"',
             '"t"', '"t"', '"v"', '"s"', '"p"', '"a"', '","', '"."', 'Space', '"o"'],
}
SCRIPTS_PER_GAME = 8
KEYS_PER_SCRIPT = 400


def script(game, seed):
    rnd = random.Random(f'{game}-{seed}')
    keys = KEYS[game] + COMMON
    lines = [f'# {game}, random keys from seed {seed}; the replay seed is {seed}.',
             f'at {rnd.choice([1.5, 3, 7.5, 12])} text at.txt', '']
    for i in range(KEYS_PER_SCRIPT):
        if rnd.random() < 0.008:
            lines.append(rnd.choice(RARE))
        elif rnd.random() < 0.1:
            lines.append('ahead ' + rnd.choice(keys))
        elif rnd.random() < 0.05:
            lines.append(f'wait {rnd.choice([0.05, 0.3, 1, 2.5])}')
        else:
            lines.append(rnd.choice(keys))
        if i in (KEYS_PER_SCRIPT // 4, KEYS_PER_SCRIPT // 2):
            lines.append(f'text mid{i}.txt colors mid{i}.colors')
    return '\n'.join(lines) + '\n'


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent / 'scripts')
    out.mkdir(parents=True, exist_ok=True)
    for game in KEYS:
        for seed in range(1, SCRIPTS_PER_GAME + 1):
            (out / f'{game}-random-seed{seed}.replay').write_text(script(game, seed))


if __name__ == '__main__':
    main()
