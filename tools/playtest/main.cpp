// playtest runs the real game from a script, without a window. See docs/playtest.md.
#include <charconv>
#include <fstream>
#include <iostream>

#include "content/scenes/scenes.h"
#include "platform/audio/listener.h"
#include "platform/core/large_pages.h"
#include "platform/core/log.h"
#include "platform/core/template.h"
#include "playtest/commands.h"

namespace motti::playtest {
namespace {

// Goes to Fail as the format pattern, so it must stay a compile-time constant, and a literal brace
// added to it would have to be doubled.
constexpr std::string_view kUsage =
    "usage: playtest [--seed N] [--threads N] [--store FILE] [--size WxH] [--made FILE] SCRIPT, or playtest "
    "--catalogue";

std::uint64_t ToSeed(std::string_view word) {
  std::uint64_t seed = 0;
  // from_chars stops at the first character that is no digit, so for "12x" `end` falls short of
  // the word's end and the seed is refused. An empty word and, as the type is unsigned, a minus
  // sign give an error.
  const auto [end, error] = std::from_chars(word.begin(), word.end(), seed);
  if (error != std::errc() || end != word.end()) Fail("expected a whole number as the seed, found \"{}\"", word);
  return seed;
}

int ToThreads(std::string_view word) {
  int threads = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), threads);
  // A signed type does read "-2", hence the extra test. 0 is let through.
  if (error != std::errc() || end != word.end() || threads < 0) {
    Fail("expected a whole number of threads, found \"{}\"", word);
  }
  return threads;
}

// "template NAME", "component NAME" and "clip NAME", one a line and in order, so that the files of many runs can be
// joined and compared with the catalogue.
void WriteNames(std::ostream& out, std::vector<std::string> templates, std::vector<std::string> components,
                std::vector<std::string> clips) {
  // Pointers to the by-value parameters, so nothing is copied again. Names are sorted within a
  // kind only, and the kinds keep this order.
  for (auto [kind, names] :
       {std::pair{"template", &templates}, std::pair{"component", &components}, std::pair{"clip", &clips}}) {
    std::ranges::sort(*names);
    for (const std::string& name : *names) out << kind << ' ' << name << '\n';
  }
}

// Reads only the registries and needs no Session, so Run returns before it makes one.
void WriteCatalogue() {
  std::vector<std::string> templates;
  for (const Template* each : Template::All()) templates.emplace_back(each->Name());
  std::vector<std::string> clips;
  for (const Clip* each : Clip::All()) clips.emplace_back(each->Name());
  WriteNames(std::cout, std::move(templates), ComponentKinds(), std::move(clips));
}

// Asks World::Current(), so it must run while Run's session is alive and after the script has
// played.
void WriteMade(const std::string& file) {
  std::ofstream out(file);
  if (!out) Fail("cannot write \"{}\"", file);
  std::vector<std::string> templates;
  for (const Template* made : World::Current().Spawned()) templates.emplace_back(made->Name());
  std::vector<std::string> components;
  for (const std::type_index kind : World::Current().ComponentsMade()) components.push_back(ComponentKindName(kind));
  std::vector<std::string> clips;
  for (const Clip* played : World::Current().Use<Hearing>().Played()) clips.emplace_back(played->Name());
  WriteNames(out, std::move(templates), std::move(components), std::move(clips));
}

void Run(std::span<char*> arguments) {
  WorldOptions options{.Scenes = GameScenes()};
  Vec2 size{1280, 720};
  std::string script;
  std::string made;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // An option at the very end has no value and falls through to the usage text. A value is taken
    // as it stands, even if it starts with "--".
    const bool has_value = i + 1 < arguments.size();
    if (argument == "--seed" && has_value) {
      options.Seed = ToSeed(arguments[++i]);
    } else if (argument == "--threads" && has_value) {
      options.Threads = ToThreads(arguments[++i]);
    } else if (argument == "--store" && has_value) {
      options.StoreFile = arguments[++i];
    } else if (argument == "--size" && has_value) {
      size = ToScreenSize(arguments[++i]);
    } else if (argument == "--made" && has_value) {
      made = arguments[++i];
    } else if (argument == "--catalogue" && arguments.size() == 1) {
      WriteCatalogue();
      return;
    } else if (script.empty() && !argument.starts_with("--")) {
      // A lone "-" passes as the script, since only two dashes mark an option; RunFile then reads
      // standard input. A second path finds `script` filled and ends in the usage text.
      script = argument;
    } else {
      Fail(kUsage);
    }
  }
  if (script.empty()) Fail(kUsage);

  Session session(std::move(options), size);
  RunScript(session, script);
  if (!made.empty()) WriteMade(made);
  // Comes last, so a run with faults still leaves its file of names, while a failing script line
  // throws before that file is written.
  if (const int faults = World::Current().FaultCount(); faults > 0) Fail("expected no faults, found {}", faults);
}

}  // namespace
}  // namespace motti::playtest

int main(int count, char** arguments) {
  motti::StartWithLargePages(arguments);
  try {
    motti::playtest::Run({arguments + 1, arguments + count});
    return 0;
  } catch (const std::exception& error) {
    // Every std::exception ends here, Failure among them, and becomes exit status 1, by which a
    // calling shell tells a failed run.
    motti::Log(error.what());
    return 1;
  }
}
