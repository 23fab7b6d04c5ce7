// Writes what a desktop knows of the games, from their descriptors, when the
// project is built: a desktop entry and a manual page for each game, and the
// collection's manual page and AppStream metainfo from their templates with
// the games filled in. A descriptor with a field missing fails the build with
// a message naming the game and the field.
//
//   describe_games OUTPUT_DIR DATA_DIR [KEY=VALUE...]
//
// DATA_DIR holds the templates game.desktop.in, casino-varkon.6.in and
// casino-varkon.metainfo.xml.in; their markers @KEY@ are the build's values
// given as KEY=VALUE (RELEASE_DATE among them: the date of the pages) and
// the games' own (@GAME_...@). Written: OUTPUT_DIR/applications/<app id prefix>.<game>.desktop,
// OUTPUT_DIR/man/<game>.6, OUTPUT_DIR/man/casino-varkon.6 and
// OUTPUT_DIR/metainfo.xml.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "games/registry.h"
#include "platform/cp437.h"

namespace {

namespace fs = std::filesystem;

// Binary mode and the stream buffer iterators keep every byte, white space and line ends included.
// A file that cannot be opened gives an empty string, just as an empty file does.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool writeFile(const fs::path& path, const std::string& text) {
  // A failure to make the directories is not reported here: the open that follows then fails too,
  // and the check at the end names the path.
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closed before the check, so that an error in flushing the last buffered bytes also shows in
  // the stream's state.
  out.close();
  if (!out) std::fprintf(stderr, "describe_games: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

// Every @KEY@ of the map replaced by its value.
std::string substitute(std::string text, const std::map<std::string, std::string>& values) {
  // The keys are taken in the map's sorted order, one pass over the text for each. A marker inside
  // an inserted value is therefore still replaced if its key sorts later, and a marker with no key
  // in the map stays as it is.
  for (const auto& [key, value] : values) {
    const std::string marker = "@" + key + "@";
    // The search goes on after the inserted value, so a value that contains its own marker cannot
    // loop for ever.
    for (std::size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + value.size()))
      text.replace(at, marker.size(), value);
  }
  return text;
}

std::string utf8(std::string_view cp437) { return platform::toUtf8(cp437); }

// Text as XML holds it.
std::string xml(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The names must stay those under which tools/make_icons writes its PNGs. Any icon other than Card
// gets the dice.
std::string iconName(const shell::GameDescriptor& game) {
  return game.icon == platform::ProgramIcon::Card ? "casino-varkon-cards" : "casino-varkon-dice";
}

// The descriptor's texts go in as they are, without escaping. A game with no window class of its
// own is given its name as the class.
std::string desktopEntry(const std::string& desktopTemplate, const shell::GameDescriptor& game) {
  const shell::DesktopEntry& d = game.desktop;
  return substitute(desktopTemplate, {{"DESKTOP_NAME", std::string(d.name)},
                                      {"DESKTOP_GENERIC", std::string(d.genericName)},
                                      {"DESKTOP_GENERIC_FI", std::string(d.genericNameFi)},
                                      {"DESKTOP_COMMENT", std::string(d.comment)},
                                      {"DESKTOP_COMMENT_FI", std::string(d.commentFi)},
                                      {"DESKTOP_EXEC", "casino-varkon " + std::string(game.name)},
                                      {"DESKTOP_ICON", iconName(game)},
                                      {"DESKTOP_CATEGORIES", std::string(d.categories)},
                                      {"DESKTOP_KEYWORDS", std::string(d.keywords)},
                                      {"DESKTOP_CLASS", std::string(game.windowClass.empty() ? game.name : game.windowClass)}});
}

// Text as roff shows it: backslashes and minus signs escaped, no line taken
// for a request.
std::string roff(std::string_view text) {
  // The text is expected to be a single line: only its first character is checked for the start of
  // a request.
  std::string out;
  for (const char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  // A full stop or apostrophe at the start of a line would make it a request; \& prints nothing
  // and takes that first place.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Text that is empty or all spaces ends here, since there would be no positions to cut between.
  // Tabs are not trimmed.
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// The keys of --help ("  KEY   what it does", a line that starts further in
// going on with the one before, other lines plain text) as tagged paragraphs.
std::string keysAsRoff(std::string_view keys) {
  std::string out;
  std::istringstream lines{std::string(keys)};
  bool inParagraph = false;
  for (std::string line; std::getline(lines, line);) {
    // The search starts after the indent, so it finds the gap between key and explanation. In "
    // F1   help" the gap is at 4: what is before it trims to "F1", the rest to "help".
    const std::size_t gap = line.find("  ", 2);
    const bool keyed = line.rfind("  ", 0) == 0 && line.size() > 2 && line[2] != ' ';
    if (keyed && gap != std::string::npos) {
      out += ".TP\n.B " + roff(trimmed(std::string_view(line).substr(0, gap))) + "\n" +
             roff(trimmed(std::string_view(line).substr(gap))) + "\n";
    } else if (line.rfind("  ", 0) == 0) {
      // An indented line with a key but no gap of two spaces also comes here and is added as plain
      // text.
      out += roff(trimmed(line)) + "\n";  // goes on with the line before
    } else {
      // Only the first of a run of plain lines opens a paragraph; the others flow into it. The
      // continue skips the reset below, which any indented line reaches, so plain text after keys
      // opens a new paragraph.
      out += std::string(inParagraph ? "" : ".PP\n") + roff(trimmed(line)) + "\n";
      inParagraph = true;
      continue;
    }
    inParagraph = false;
  }
  return out;
}

std::string manualPage(const shell::GameDescriptor& game, const std::string& date) {
  std::string upper(game.name);
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string name = roff(game.name);
  std::string page = ".TH " + upper + " 6 \"" + date + "\" \"Casino Varkon\" \"Games\"\n";
  page += ".SH NAME\n" + name + " \\- " + roff(game.summary) + "\n";
  page += ".SH SYNOPSIS\n.B " + name + "\n.RI [ options ]\n.br\n.B casino\\-varkon " + name +
          "\n.RI [ options ]\n.br\n.B " + name +
          "\n.B \\-\\-replay\n.I script\n.RI [ replay\\ options ]\n";
  // The full stop is added here, so a descriptor's comment should end without one. The menu line
  // is turned into UTF-8 before it is escaped; roff() only touches ASCII characters, which never
  // occur inside a longer UTF-8 sequence.
  page += ".SH DESCRIPTION\n" + roff(game.desktop.comment) + ".\n.PP\n" + roff(game.desktop.name) +
          " is one of the games of Casino Varkon; its screens speak Finnish (\\(lq" +
          roff(utf8(game.menuLine)) + "\\(rq).\n";
  if (!game.requiredFile.empty())
    page += "It does not start without\n.I " + roff(game.requiredFile) +
            "\nin the directory it plays in.\n";
  // .IR sets its arguments in italic and roman by turns and joins them without a space, so the
  // full stop follows the file name directly.
  if (game.list.format != shell::ListFormat::None)
    page += "Its best results are kept in\n.IR " + roff(game.list.name) + " .\n";
  page += "Started as\n.BI \"casino\\-varkon \" " + name +
          "\nit plays in the collection's play directory.\n";
  page += ".SH KEYS\n" + keysAsRoff(game.keys);
  page += ".SH SEE ALSO\n.BR casino\\-varkon (6)\nfor the options, the files and the replay.\n";
  return page;
}

// What the collection's page and metainfo say of all the games.
std::map<std::string, std::string> collectionValues(shell::GameList all) {
  // Each value is escaped here for the template it is meant for, roff for the manual page and XML
  // for the metainfo, because substitute() inserts it unchanged.
  std::string names, described, keys, lists, items, binaries, menuKeys;
  int digit = 0;
  for (const shell::GameDescriptor* game : all) {
    const std::string name(game->name);
    // Every name brings its own leading comma, the first one too, so the value has to follow some
    // other text in the template. The list files and menu keys have commas only between them.
    names += ", " + roff(name);
    described += ".TP\n.B " + roff(name) + "\n" + roff(game->desktop.comment) + ".\n";
    keys += ".SS " + roff(name) + "\n" + keysAsRoff(game->keys);
    if (game->list.format != shell::ListFormat::None)
      lists += (lists.empty() ? "" : ", ") + roff(game->list.name);
    items += "      <li>" + xml(game->desktop.name) + ": " + xml(game->desktop.comment) +
             "</li>\n";
    binaries += "    <binary>" + xml(name) + "</binary>\n";
    // Only the first nine games get a digit. With eleven games the menu keys stop at 9, and
    // GAME_DIGITS is 9 as well.
    if (++digit <= 9)
      menuKeys += (menuKeys.empty() ? "" : ", ") + std::to_string(digit) + " " + roff(name);
  }
  return {{"GAME_NAMES", names},
          {"GAME_DESCRIPTIONS", described},
          {"GAME_KEYS", keys},
          {"GAME_LIST_FILES", lists.empty() ? "(none)" : lists},
          {"GAME_MENU_KEYS", menuKeys},
          {"GAME_DIGITS", std::to_string(std::min<std::size_t>(all.size(), 9))},
          {"GAME_ITEMS", items},
          {"GAME_BINARIES", binaries}};
}

// The two lists run in parallel: folders[i] must be the folder of all[i], and there must be a
// folder for every game. The loop goes on after a fault, so one build reports them all.
bool descriptorsWhole(shell::GameList all, std::span<const std::string_view> folders) {
  bool whole = true;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const shell::GameDescriptor& game = *all[i];
    const std::string folder(folders[i]);
    for (const std::string& field : shell::missingFields(game)) {
      std::fprintf(stderr, "games/%s: the descriptor's %s is missing or empty (games/%s/info.cpp)\n",
                   folder.c_str(), field.c_str(), folder.c_str());
      whole = false;
    }
    // An empty name is not compared with the folder; reporting it is left to missingFields().
    if (!game.name.empty() && game.name != folder) {
      std::fprintf(stderr, "games/%s: the descriptor's name is '%.*s', not its folder's (games/%s/info.cpp)\n",
                   folder.c_str(), static_cast<int>(game.name.size()), game.name.data(),
                   folder.c_str());
      whole = false;
    }
  }
  return whole;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: describe_games OUTPUT_DIR DATA_DIR [KEY=VALUE...]\n");
    return 2;
  }
  const fs::path out = argv[1], data = argv[2];
  const shell::GameList all = games::builtGames();
  // Checked before anything is written, so a faulty descriptor leaves the output directory
  // untouched.
  if (!descriptorsWhole(all, games::builtGameFolders())) return 1;
  std::map<std::string, std::string> values = collectionValues(all);
  for (int i = 3; i < argc; ++i) {
    const std::string_view pair = argv[i];
    const std::size_t equals = pair.find('=');
    // Split at the first "=", so "A=b=c" gives A the value "b=c"; an argument without one is
    // passed over. These come after the games' values and replace any with the same key.
    if (equals != std::string_view::npos)
      values[std::string(pair.substr(0, equals))] = std::string(pair.substr(equals + 1));
  }
  // Looking the key up with [] enters an empty value when the build gave none, so its marker is
  // then replaced by nothing. The same holds for APP_PREFIX below.
  const std::string date = values["RELEASE_DATE"];
  const std::string desktopTemplate = readFile(data / "game.desktop.in");
  bool ok = true;
  for (const shell::GameDescriptor* game : all) {
    const std::string name(game->name);
    // The write stands before "&& ok" so that it is still carried out after an earlier one has
    // failed; ok stays false from the first failure on.
    ok = writeFile(out / "applications" / (values["APP_PREFIX"] + "." + name + ".desktop"),
                   desktopEntry(desktopTemplate, *game)) && ok;
    ok = writeFile(out / "man" / (name + ".6"), manualPage(*game, date)) && ok;
  }
  // Both collection templates are filled from the same map, each using the markers it contains.
  ok = writeFile(out / "man" / "casino-varkon.6",
                 substitute(readFile(data / "casino-varkon.6.in"), values)) && ok;
  ok = writeFile(out / "metainfo.xml",
                 substitute(readFile(data / "casino-varkon.metainfo.xml.in"), values)) && ok;
  return ok ? 0 : 1;
}
