#include "games/tarno1/farewell.h"

#include "games/tarno1/values.h"
#include "shell/farewell.h"

namespace tarno1 {

void showFarewell(platform::Machine& machine, const Session& session,
                  const shell::RecordList& records) {
  shell::showFarewell(machine, farewellLook(), session.settings);
  // A list that cannot be written is skipped: the old file stays whole.
  shell::saveRecordList(records, kRecordsFile);
  machine.waitKey();
}

}  // namespace tarno1
