// The tunes of a count: a click per mark and the pause between marks.
#pragma once

#include <string>

#include "cards/double_up.h"
#include "platform/machine.h"
#include "shell/money.h"

namespace tumpa {

struct CountTunes {
  std::string click;  // played when sounds are on
  std::string pause;  // played always
};

// Built before every count from the amount counted and the count speed.
CountTunes countTunes(shell::Money amount, int countSpeed);

// One step of every count: the click and the count tune for the amount.
cards::CountStep countStep(platform::Machine& machine, shell::Money amount, int countSpeed);

}  // namespace tumpa
