#include "games/kivo/settings_bar.h"

#include "cards/settings_bar.h"
#include "games/kivo/delays.h"
#include "games/kivo/values.h"
#include "platform/numtext.h"

namespace kivo {

bool settingsSpace(int key, Session& session, int cursorCol) {
  if (key != ' ') return false;
  if (cursorCol == cards::kSettingsFirstCol)
    session.countDelay = nextCountDelay(session.countDelay);
  if (cursorCol == cards::kSettingsSoundsCol) session.sounds = !session.sounds;
  if (cursorCol == cards::kSettingsMusicCol) session.music = !session.music;
  return true;
}

void settingsBar(platform::Machine& machine, Session& session) {
  // The bar's waits read arrows as keys (which it ignores): with arrow events
  // on, a wait would return at once for a queued arrow.
  const bool arrows = machine.keyboard().arrowEvents;
  if (arrows) machine.setArrowEvents(false);
  const cards::SettingsBarValues values{
      .first =
          [&session] { return platform::numText(static_cast<std::int64_t>(session.countDelay)); },
      .switches = session,
      .change =
          [&session](int key, int cursorCol) {
            // Only the changed value is printed again.
            return settingsSpace(key, session, cursorCol) ? cards::Reprint::Changed
                                                          : cards::Reprint::None;
          },
  };
  cards::settingsBar(machine, kSettingsBar, values);
  if (arrows) machine.setArrowEvents(true);
}

}  // namespace kivo
