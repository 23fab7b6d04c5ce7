// The long player name of the 50-best list, typed before each game in a
// framed field on rows 22-23.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/machine.h"

namespace shell {

inline constexpr std::size_t kNameChars = 23;

// The colours of the six frames round the name; they start at 0 and keep
// their last values from one name entry to the next.
struct NameFrameColours {
  std::array<int, 6> colours{};
};

// Whether a typed character may go into a name. Control codes (the zero of an
// extended key among them) are refused: lowered for the list file or raised
// for the log some would become line ends and break the file. "@" is refused
// too: the list file ends a name at its first "@", so the name would come back cut.
bool acceptsNameChar(unsigned char code);
// Upper case as the names are kept: a-z to A-Z, ä to Ä, å to Å, ö to Ö;
// other characters stay.
std::string upperName(std::string_view name);
// The name as kept: the first 23 characters, "Jälleen nimetön" for 2 or fewer,
// then upper case (a-z, ä, å, ö).
std::string finishName(std::string_view typed);
// The frame colours of animation step k (1-12), outermost first.
std::array<int, 6> nameFrameColoursOf(int k);

// Asks for the name on the graphics screen (rows 22-23) and returns it.
// Counts one game started into `gamesStarted`.
std::string enterName(platform::Machine& machine, std::int64_t& gamesStarted,
                      NameFrameColours& frame);

}  // namespace shell
