// What the replay machine writes for a tester: a PNG of the frame, the text
// of the 25 rows, a colour map of the same cells and the speaker's log.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "platform/virtual_sound.h"

namespace platform::replay {

// A PNG of 8-bit RGB pixels (3 bytes each, rows from the top).
std::vector<std::uint8_t> encodePng(int width, int height, const std::vector<std::uint8_t>& rgb);
// A PNG of 8-bit RGBA pixels (4 bytes each, the colour not premultiplied by
// the coverage that follows it; rows from the top).
std::vector<std::uint8_t> encodePngRgba(int width, int height,
                                        const std::vector<std::uint8_t>& rgba);
// The 640x350 frame in its displayed colours (blinking text shown).
std::vector<std::uint8_t> screenPng(const Screen& screen);

// 25 lines of 80 characters in UTF-8, each ended by "\n". Text mode: the
// cells. Graphics mode: each cell read back from its pixels: a blank for a
// cell all in colour 0, "█" for a cell all in one other colour, the glyph for
// one glyph in one colour on colour 0, "�" otherwise.
std::string textDump(const Screen& screen);

// 25 lines of 80 two-character cells. Text mode: background and foreground as
// hex digits, then 25 lines marking blinking cells "*" and the others ".".
// Graphics mode: "0" and the glyph's colour, ".." for a blank cell, "??" for a
// cell that is no glyph.
std::string colorsDump(const Screen& screen);

// One line per entry: start (s, 3 decimals), duration (s, 4 decimals),
// frequency (Hz, 1 decimal; 0 for a rest).
std::string soundLogText(const std::vector<LoggedSound>& log);
// The line of one entry, "\n" included.
void appendSoundLogLine(std::string& out, const LoggedSound& entry);

}  // namespace platform::replay
