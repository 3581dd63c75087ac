// The commands that make a script a test.

#include <algorithm>
#include <cctype>

#include "platform/audio/listener.h"
#include "platform/audio/speaker.h"
#include "platform/core/log.h"
#include "platform/input/display.h"
#include "platform/ui/inspect.h"
#include "platform/ui/widgets.h"
#include "playtest/commands.h"
#include "playtest/staging.h"
#include "shell/screen_resolution_ui.h"

namespace motti::playtest {
namespace {

// Found is worded to follow "found" in a failure's text, and is filled in when the verdict holds
// too, because "no" turns the verdict round and keeps the words.
struct Verdict {
  bool Holds = false;
  std::string Found;
};

// A line of script, read once and judged as often as needed: Judge looks at the game afresh on
// each call, while Expected stays as it was read.
struct Check {
  std::string Expected;
  std::function<Verdict()> Judge;
};

const std::map<std::string, std::function<bool(double, double)>> kComparisons{
    {"<", std::less()},    {"<=", std::less_equal()},    {"==", std::equal_to()},    {"=", std::equal_to()},
    {">", std::greater()}, {">=", std::greater_equal()}, {"!=", std::not_equal_to()}};

std::string Joined(const std::vector<std::string>& items, const std::string& between) {
  std::string joined;
  for (const std::string& item : items) joined += joined.empty() ? item : between + item;
  return joined;
}

// Any of the wanted texts will do, for a deed that may end in one of several ways.
Verdict JudgeText(const std::vector<std::string>& wanted) {
  std::vector<std::string> shown;
  for (const ui::Placed& widget : ui::LayOut()) {
    const Ref<Text> text = widget.Owner->Get<Text>();
    if (!text || !text->IsEnabled() || text->GetText().empty()) continue;
    std::string words = text->GetText();
    // A wanted text comes from a single line of script, so "Game over" could not match a caption
    // broken over two lines without this.
    std::ranges::replace(words, '\n', ' ');
    for (const std::string& one : wanted) {
      // Part of the caption is enough, and case counts.
      if (words.find(one) != words.npos) return {true, '"' + words + '"'};
    }
    shown.push_back('"' + words + '"');
  }
  return {false, shown.empty() ? "no text" : Joined(shown, ", ")};
}

// A phrase is named without the number of its take: "RussianStay" is any of "RussianStay1" to "RussianStay3".
bool IsCalled(const Clip& clip, const std::vector<std::string>& names) {
  const std::string_view called = clip.Name();
  return std::ranges::any_of(names, [called](std::string_view name) {
    // The rest after the name must be digits or nothing: "RussianStay" takes "RussianStay" and
    // "RussianStay2", but not "RussianStayAway1".
    if (!called.starts_with(name)) return false;
    const std::string_view take = called.substr(name.size());
    return std::ranges::all_of(take, [](char digit) { return std::isdigit(static_cast<unsigned char>(digit)); });
  });
}

// Heard or not, a clip plays for its length, so this holds with no sound device too.
Verdict JudgeSounding(const std::vector<std::string>& clips) {
  std::vector<std::string> playing;
  for (const Ref<Speaker>& speaker : FindAll<Speaker>()) {
    for (const Playback& playback : speaker->Playbacks()) {
      if (IsCalled(*playback.Of, clips)) return {true, "it playing"};
      playing.emplace_back(playback.Of->Name());
    }
  }
  // Sorted first because unique drops only neighbours that are equal; a clip on two speakers is
  // then named once.
  std::ranges::sort(playing);
  playing.erase(std::unique(playing.begin(), playing.end()), playing.end());
  return {false, playing.empty() ? "nothing playing" : Joined(playing, ", ")};
}

// Since the run began, heard or not: what the list of unreached clips is made of.
Verdict JudgePlayed(const std::vector<std::string>& clips) {
  const auto& played = World::Current().Use<Hearing>().Played();
  const bool holds = std::ranges::any_of(played, [&](const Clip* clip) { return IsCalled(*clip, clips); });
  return {holds, holds ? "it played" : fmt::format("{} other clips played", played.size())};
}

// The name may be that of an active object, its tag, or the name or caption of a control.
bool IsShown(const std::string& name) {
  return !ObjectsCalled(name).empty() || !ControlsCalled(ui::LayOut(), name).empty();
}

Verdict JudgeEnabled(const std::string& name, bool enabled) {
  // Kept in a variable because the controls found are pointers into it.
  const ui::Layout layout = ui::LayOut();
  const std::vector<const ui::Placed*> controls = ControlsCalled(layout, name);
  // The front one is the topmost with that name, or failing that, with that caption. A slider or a
  // stick without a Button ends as "no such button shown", which fails "enabled" and "disabled"
  // alike.
  const Ref<Button> button = controls.empty() ? nullptr : controls.front()->Owner->Get<Button>();
  if (!button) return {false, "no such button shown"};
  return {button->IsEnabled() == enabled, button->IsEnabled() ? "it enabled" : "it disabled"};
}

// A control is covered when another widget takes the presses at its centre; any other widget, when one that blocks
// presses lies over its centre.
Verdict JudgeCovered(const std::string& name) {
  const ui::Layout layout = ui::LayOut();
  const std::vector<const ui::Placed*> controls = ControlsCalled(layout, name);
  if (controls.empty()) {
    const auto widget = std::ranges::find(layout, name, [](const ui::Placed& placed) { return placed.Owner->Name(); });
    if (widget == layout.end()) return {false, "no such widget shown"};
    return ui::IsCovered(layout, *widget) ? Verdict{true, "it covered"} : Verdict{false, "it on top"};
  }
  const ui::Placed* top = ui::WidgetAt(layout, controls.front()->Area.Centre());
  // Both pointers lead into the same layout, so comparing addresses tells whether it is the same
  // widget. If nothing takes the press, top is null and the control still counts as covered.
  if (top == controls.front()) return {false, "it on top"};
  return {true, fmt::format("it under \"{}\"", top ? top->Owner->Name() : "nothing")};
}

Check ReadComparison(Line& line, const std::string& subject, std::function<double()> measure) {
  const std::string sign = line.Word("a comparison");
  // Refused while the line is read, since at() in the judge would throw its own error for an
  // unknown sign.
  if (!kComparisons.contains(sign)) Fail("expected one of < <= == != >= >, found \"{}\"", sign);
  const double limit = ToNumber(line.Word("a number"));
  // The lambda owns copies of the sign, the limit and the measure, as it runs after this function
  // has returned. Only the measure is taken anew at each judgment.
  return {fmt::format("{} {} {}", subject, sign, limit), [=, measure = std::move(measure)]() -> Verdict {
            const double value = measure();
            return {kComparisons.at(sign)(value, limit), fmt::format("{:g}", value)};
          }};
}

double FieldOf(const Session& session, const std::string& name) {
  for (const auto& [field, value] : session.Measure()) {
    if (field == name) return value;
  }
  Fail("the report has no field \"{}\"", name);
}

Check ReadCheck(Session& session, Line& line) {
  const std::string form = line.Word("something to expect");
  // Reads the rest as a check of its own and turns its verdict round. So "no enabled X" holds when
  // no such button is shown, while "disabled X" does not. A Fail inside the inner check is not
  // turned round.
  if (form == "no") {
    const Check check = ReadCheck(session, line);
    return {"no " + check.Expected, [check]() -> Verdict {
              const Verdict verdict = check.Judge();
              return {!verdict.Holds, verdict.Found};
            }};
  }
  if (form == "count") {
    const std::string name = line.Word("a name or a tag");
    // Takes moves on only if the word is there, so "count Wolf >= 3" still has its sign to read,
    // and "count Wolf within 10 >= 3" goes on to the distance.
    if (!line.Takes("within")) {
      return ReadComparison(line, "a count of \"" + name + '"', [name] { return ObjectsCalled(name).size(); });
    }
    const float metres = line.Number("a distance in metres");
    return ReadComparison(line, fmt::format("a count of \"{}\" within {} m", name, metres), [name, metres] {
      // Looked up at each judgment, as the player may move, appear or go while "until" waits.
      const Ref<Object> player = Player();
      if (!player) Fail("there is no player to measure from");
      return std::ranges::count_if(ObjectsCalled(name), [&](const Object* found) {
        return Distance(found->Position(), player->Position()) <= metres;
      });
    });
  }
  if (form == "height") {
    const std::string name = line.Word("a name or a tag");
    return ReadComparison(line, "the height of \"" + name + '"', [name] { return Nearest(name).Position().y; });
  }
  // Any other word is taken for a field of the report. A misspelt form thus fails on what follows
  // it: "shwn Door" complains that "Door" is no comparison. A new form has to be added here as
  // well as in the judge below.
  if (form != "text" && form != "scene" && form != "shown" && form != "hidden" && form != "enabled" &&
      form != "disabled" && form != "covered" && form != "sounding" && form != "played") {
    return ReadComparison(line, form, [&session, form] { return FieldOf(session, form); });
  }

  const std::string name = line.Word(form == "text" ? "a text" : "a name");
  std::vector<std::string> texts{name};
  // Only these three forms take alternatives; after the others an "or" is left over, and ExpectEnd
  // refuses it.
  while ((form == "text" || form == "sounding" || form == "played") && line.Takes("or"))
    texts.push_back(line.Word("a name"));
  return {fmt::format("{} \"{}\"", form, Joined(texts, "\" or \"")), [=, &session]() -> Verdict {
            if (form == "text") return JudgeText(texts);
            if (form == "sounding") return JudgeSounding(texts);
            if (form == "played") return JudgePlayed(texts);
            if (form == "enabled" || form == "disabled") return JudgeEnabled(name, form == "enabled");
            if (form == "covered") return JudgeCovered(name);
            if (form == "scene") {
              // Loading is finished before the name of the scene is compared.
              session.FinishLoading();
              return {World::Current().SceneName() == name, '"' + World::Current().SceneName() + '"'};
            }
            if (IsShown(name)) return {form == "shown", "it shown"};
            // "hidden" holds for a name that nothing bears, too; the words tell the two cases
            // apart when "shown" fails.
            return {form == "hidden", FindObject(name) ? "it hidden" : "nothing of that name"};
          }};
}

void Await(Session& session, Line& line, int frames) {
  const Check check = ReadCheck(session, line);
  // The whole line is read before the first judgment, so a stray word fails even where the check
  // would hold.
  line.ExpectEnd();
  // A check may walk the whole scene, so it is not made in every frame.
  constexpr int kStride = 3;
  // Judges before any frame is run, so 0 frames means a single look at the game as it stands. With
  // 7 frames it judges after 0, 3, 6 and 7, the last step being cut to what is left; something
  // true only in between goes unseen.
  for (Verdict verdict = check.Judge(); !verdict.Holds; verdict = check.Judge()) {
    if (frames <= 0) Fail("expected {}, found {}", check.Expected, verdict.Found);
    session.Advance(std::min(frames, kStride));
    frames -= kStride;
  }
}

}  // namespace

void Expect(Session& session, Line& line) { Await(session, line, 0); }

void Until(Session& session, Line& line) {
  const int frames = line.Frames();
  // The word is optional: "until 5 expect text Won" and "until 5 text Won" are the same.
  line.Takes("expect");
  Await(session, line, frames);
}

static void Resize(Vec2 size) {
  Use<Display>().Size = size;
  for (const Ref<ScreenResolutionUI>& screen : FindAll<ScreenResolutionUI>()) screen->Fit();
}

void CheckLayout(Session&, Line&) {
  // A copy, because Resize overwrites the display's size and the last step has to put this one
  // back.
  const Vec2 own = Use<Display>().Size;
  // 4:3, 3:2, 16:9, a phone's 20:9 and 21:9, at both a small and a large height in pixels.
  for (const Vec2& shape :
       {own, Vec2(1024, 768), Vec2(1080, 720), Vec2(1280, 720), Vec2(2400, 1080), Vec2(1680, 720)}) {
    Resize(shape);
    const std::vector<std::string> flaws = ui::FindLayoutFlaws();
    if (!flaws.empty()) Fail("expected a sound layout at {}x{}, found that {}", shape.x, shape.y, Joined(flaws, "; "));
  }
  Resize(own);
}

}  // namespace motti::playtest
