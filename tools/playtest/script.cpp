/*
 * Runs a script line by line against one Session. RunFile reads a file or standard input and hands
 * each line to RunLine, which either goes back into RunFile for an include or looks the first word
 * up in kCommands and lets that function read the rest of the line. Commands share nothing but the
 * Session and the game behind it, so their order in the script is what counts. Whatever a line
 * throws is wrapped with its place and ends the script.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/core/log.h"
#include "platform/input/display.h"
#include "playtest/commands.h"

namespace motti::playtest {
namespace {

// The script itself is at depth 0, so 17 files can be open within one another before an include is
// refused. A file that includes itself ends here instead of exhausting the stack.
constexpr int kDeepestInclude = 16;

void Wait(Session& session, Line& line) { session.Advance(line.Frames()); }

void Shot(Session& session, Line& line) {
  const std::string file = line.Word("a file");
  // The picture has the interface in it unless the word "bare" follows the file.
  session.Shoot(file, !line.Takes("bare"));
}

void Report(Session& session, Line&) { fmt::print("{}\n", session.Report()); }

// No frame passes here. Shoot reads the size anew for each picture, so the next shot already has
// it.
void Resize(Session&, Line& line) { Use<Display>().Size = ToScreenSize(line.Word("a size")); }

void EnterScene(Session& session, Line& line) {
  LoadScene(line.Word("a scene"));
  // LoadScene only asks for the scene. Without this the next command would still act on the old
  // one.
  session.FinishLoading();
}

// The first word of a line picks its function. Each must read all the words it accepts, since
// RunLine refuses what is left over. "include" is not among them, because it needs the folder and
// the depth as well.
const std::map<std::string, void (*)(Session&, Line&)> kCommands{{"tap", Tap},
                                                                 {"hold", Hold},
                                                                 {"press", Press},
                                                                 {"release", Release},
                                                                 {"slide", Slide},
                                                                 {"touch", Touch},
                                                                 {"stick", LeanStick},
                                                                 {"key", StrikeKey},
                                                                 {"monkey", Monkey},
                                                                 {"wait", Wait},
                                                                 {"expect", Expect},
                                                                 {"until", Until},
                                                                 {"layout", CheckLayout},
                                                                 {"listen", Listen},
                                                                 {"widgets", ListWidgets},
                                                                 {"shot", Shot},
                                                                 {"report", Report},
                                                                 {"size", Resize},
                                                                 {"scene", EnterScene},
                                                                 {"battle", Battle},
                                                                 {"spawn", SpawnAhead},
                                                                 {"goto", GoTo},
                                                                 {"face", Face},
                                                                 {"look", Look},
                                                                 {"where", Where},
                                                                 {"census", Census},
                                                                 {"show", ShowObject},
                                                                 {"hide", HideObject},
                                                                 {"shift", Shift},
                                                                 {"fell", Fell},
                                                                 {"kill", Kill}};

// Declared ahead because RunLine and RunFile call each other.
void RunFile(Session& session, const std::filesystem::path& path, int depth);

void RunLine(Session& session, Line line, const std::filesystem::path& folder, int depth) {
  // Blank lines and lines with only a comment have no words.
  if (!line.HasMore()) return;
  const std::string name = line.Word("a command");
  if (name == "include") {
    if (depth == kDeepestInclude) Fail("the includes go round in a circle");
    // Includes are found beside the file that names them: "a/b.txt" including "c.txt" opens
    // "a/c.txt", while an absolute path replaces the folder. From standard input the folder is
    // empty, so the working directory counts.
    RunFile(session, folder / line.Word("a file"), depth + 1);
  } else {
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) Fail("there is no command \"{}\"", name);
    command->second(session, line);
  }
  // Checked after the command has run, so a word too many fails the script with the command's
  // effect already in place.
  line.ExpectEnd();
}

void RunFile(Session& session, const std::filesystem::path& path, int depth) {
  std::ifstream file(path);
  // A stream may open a directory without complaint and then yield no lines, which would pass for
  // an empty script; hence the second test.
  if (path != "-" && (!file || std::filesystem::is_directory(path))) Fail("{} cannot be read", path.string());
  std::istream& input = path == "-" ? std::cin : file;

  std::string text;
  for (int number = 1; std::getline(input, text); ++number) {
    const std::string place = fmt::format("{}line {}: {}", path == "-" ? "" : path.string() + ", ", number, text);
    const int faults = World::Current().FaultCount();
    try {
      RunLine(session, Line(text), path.parent_path(), depth);
    } catch (const std::exception& error) {
      // Each level of include adds its own place in front, so the message leads from the outermost
      // script down to the failing line. The place goes in as an argument, so braces in the
      // script's text do no harm.
      Fail("{}: {}", place, error.what());
    }
    // Output to a pipe or file is buffered. Flushing after each line lets a reader follow the run
    // and keeps what was printed should the process die later.
    std::fflush(stdout);
    // Only the line during which the count leaves zero is named. If that happens within an
    // included file, the include line is logged too once it returns, as it also began with no
    // faults.
    if (faults == 0 && World::Current().FaultCount() > 0) Log(place + ": the first fault");
  }
}

}  // namespace

void RunScript(Session& session, const std::string& path) { RunFile(session, path, 0); }

}  // namespace motti::playtest
