// The settings bar on row 22: count speed, sounds and music.
#include "games/tumpa/settings_bar.h"

#include "cards/settings_bar.h"
#include "games/tumpa/values.h"
#include "platform/numtext.h"

namespace tumpa {

bool settingsKey(int key, Settings& settings, int& cursorCol) {
  // A cursor move changes no setting, so the answer is false and nothing is printed again.
  if (cards::moveSettingsCursor(kSettingsBar, key, cursorCol)) return false;
  switch (key) {
    case '8':
      // The speed runs round within 1-5: here 5 goes to 1, and under '2' 1 goes to 5. The switches
      // are set, not toggled, so a repeated '8' leaves them on.
      if (cursorCol == cards::kSettingsFirstCol)
        settings.countSpeed = settings.countSpeed >= 5 ? 1 : settings.countSpeed + 1;
      if (cursorCol == cards::kSettingsSoundsCol) settings.sounds = true;
      if (cursorCol == cards::kSettingsMusicCol) settings.music = true;
      return true;
    case '2':
      if (cursorCol == cards::kSettingsFirstCol)
        settings.countSpeed = settings.countSpeed <= 1 ? 5 : settings.countSpeed - 1;
      if (cursorCol == cards::kSettingsSoundsCol) settings.sounds = false;
      if (cursorCol == cards::kSettingsMusicCol) settings.music = false;
      return true;
    default:
      return false;
  }
}

void settingsBar(platform::Machine& machine, Settings& settings) {
  // The lambdas hold settings by reference, so a change takes effect at once and there is no
  // earlier state to go back to. In change, cursorCol is a copy: a move made by settingsKey stays
  // inside that call.
  const cards::SettingsBarValues values{
      .first =
          [&settings] { return platform::numText(static_cast<std::int64_t>(settings.countSpeed)); },
      .switches = settings,
      .change =
          [&settings](int key, int cursorCol) {
            // After "8" or "2" all three values are printed again.
            return settingsKey(key, settings, cursorCol) ? cards::Reprint::All
                                                         : cards::Reprint::None;
          },
  };
  cards::settingsBar(machine, kSettingsBar, values);
}

}  // namespace tumpa
