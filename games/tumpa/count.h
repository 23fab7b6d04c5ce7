// The tunes of a count: a click per mark and the pause between marks.
#pragma once

#include <string>

#include "shell/types.h"

namespace tumpa {

struct CountTunes {
  std::string click;  // played when sounds are on
  std::string pause;  // played always
};

// Built before every count from the amount counted and the count speed.
CountTunes countTunes(shell::Money amount, int countSpeed);

}  // namespace tumpa
