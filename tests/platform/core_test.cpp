#include "platform/core/core.h"

#include <gtest/gtest.h>

#include <bit>
#include <glm/gtc/noise.hpp>
#include <random>

#include "platform/core/workers.h"

namespace motti {
namespace {

using Diary = std::vector<std::string>;

class Witness final : public Component {
 public:
  explicit Witness(Diary& diary) : diary_(diary) {}

  int Field = 0;

 private:
  void Created() override { Note("Created"); }
  void SwitchedOn() override { Note("On"); }
  void SwitchedOff() override { Note("Off"); }
  void Started() override { Note(fmt::format("Started{}", Field)); }
  void Step() override { Note("Step"); }
  void Frame() override { Note("Frame"); }
  void Removed() override { Note("Removed"); }
  void Note(std::string_view what) { diary_.push_back(fmt::format("{} {}", Self().Name(), what)); }

  Diary& diary_;
};

class Clockwork final : public Component {
 public:
  Loop Tick() {
    while (true) {
      co_await Seconds(1);
      if (StopsItself) StopLoop<&Clockwork::Tick>();
      ++Ticks;
      if (std::exchange(Trips, false)) Ref<Object>()->Show();
    }
  }
  void Ring() { ++Rings; }
  void RingAgainAtOnce() {
    ++Rings;
    CallAfter<&Clockwork::RingAgainAtOnce>(0);
  }

  int Steps = 0;
  int Frames = 0;
  int Ticks = 0;
  int Rings = 0;
  bool StopsItself = false;
  bool Trips = false;

 private:
  void Step() override { ++Steps; }
  void Frame() override { ++Frames; }
};

TEST(Hooks, ASceneIsCreatedWholeAndThenStartedInOrder) {
  Diary diary;
  const auto build = [&] {
    NewObject("a").Add<Witness>(diary);
    Object& hidden = NewObject("hidden");
    hidden.Add<Witness>(diary);
    hidden.Hide();
    NewObject("b").Add<Witness>(diary);
  };
  World world({.Scenes = {{"Scene", build}}});
  LoadScene("Scene");
  EXPECT_TRUE(diary.empty());

  world.Advance();
  EXPECT_EQ(diary, (Diary{"a Created", "b Created", "a On", "b On", "a Started0", "b Started0", "a Step", "b Step",
                          "a Frame", "b Frame"}));
}

TEST(Hooks, StartWaitsForTheSpawnerAndRunsOnce) {
  Diary diary;
  World world;
  Witness& witness = NewObject("a").Add<Witness>(diary);
  witness.Field = 7;
  witness.Disable();
  world.Advance();
  witness.Enable();
  world.Advance();
  witness.Self().Replay();
  witness.Self().Destroy();
  witness.Self().Destroy();
  world.Advance();
  EXPECT_EQ(diary, (Diary{"a Created", "a On", "a Off", "a On", "a Started7", "a Step", "a Step", "a Frame", "a Off",
                          "a On", "a Step", "a Step", "a Frame", "a Off", "a Removed"}));
}

// Showing or hiding an object as it already is skips the work: whether it is active must still follow its parent.
TEST(Hooks, AChildShownAgainFollowsItsParent) {
  Diary diary;
  World world;
  Object& parent = NewObject("parent");
  Object& child = parent.AddChild("child");
  child.Add<Witness>(diary);
  world.Advance();
  diary.clear();

  // Each turn shows or hides one of them, and the child is then active or not.
  const std::vector<std::tuple<Object*, bool, bool>> turns{
      {&parent, false, false}, {&child, true, false}, {&child, false, false},  {&parent, true, false},
      {&child, true, true},    {&child, true, true},  {&parent, false, false}, {&parent, false, false}};
  for (const auto& [object, shown, active] : turns) {
    object->SetShown(shown);
    EXPECT_EQ(child.IsActive(), active) << object->Name() << (shown ? " shown" : " hidden");
  }
  EXPECT_EQ(diary, (Diary{"child Off", "child On", "child Off"}));
}

const Template kClock("TestClock", [](Object& root) { root.Add<Clockwork>(); });

TEST(Records, TheWorldNotesWhatWasMadeSaveWhatWasStaged) {
  World world;
  World::Current().Unnoted([] { Spawn(&kClock); });
  EXPECT_FALSE(world.HasSpawned(kClock));
  EXPECT_TRUE(world.ComponentsMade().empty());

  Spawn(&kClock);
  EXPECT_TRUE(world.HasSpawned(kClock));
  EXPECT_EQ(world.ComponentsMade().size(), 1);
  EXPECT_EQ(ComponentKindName(*world.ComponentsMade().begin()), "(anonymous namespace)::Clockwork");
  EXPECT_EQ(std::ranges::count(ComponentKinds(), "(anonymous namespace)::Witness"), 1);
}

// A service is made when first asked for, once in each world; a world ends its services newest first, and one asked for
// after its end is made again rather than handed out.
TEST(Services, EachWorldMakesItsOwnOnceAndEndsThemNewestFirst) {
  static std::vector<std::string> events;
  struct Late : Service {
    Late() { events.push_back("made"); }
    ~Late() override { events.push_back("ended"); }
  };
  struct Early : Service {
    ~Early() override { Use<Late>(); }
  };
  for (int round = 0; round < 2; ++round) {
    World world;
    Use<Early>();
    const Late& late = Use<Late>();
    EXPECT_EQ(&Use<Late>(), &late);
  }
  EXPECT_EQ(events, (std::vector<std::string>{"made", "ended", "made", "ended", "made", "ended", "made", "ended"}));
}

TEST(Timers, WhatSurvivesDisablingAndHiding) {
  struct Case {
    const char* Name;
    void (*Act)(Clockwork&);
    int Steps, Frames, Ticks, Rings;
  };
  for (const Case& c : {Case{"nothing", [](Clockwork&) {}, 100, 60, 4, 2},
                        Case{"disabled", [](Clockwork& k) { k.Disable(); }, 0, 0, 4, 2},
                        Case{"hidden", [](Clockwork& k) { k.Self().Root().Hide(); }, 0, 0, 0, 2},
                        Case{"replayed", [](Clockwork& k) { k.Self().Replay(); }, 100, 60, 0, 2},
                        Case{"cancelled", [](Clockwork& k) { k.Cancel<&Clockwork::Ring>(); }, 100, 60, 4, 0},
                        Case{"self-stopped", [](Clockwork& k) { k.StopsItself = true; }, 100, 60, 1, 2}}) {
    World world;
    Clockwork& clockwork = NewObject("parent").AddChild("child").Add<Clockwork>();
    for (int copies = 0; copies < 2; ++copies) {
      clockwork.StartLoop<&Clockwork::Tick>();
      clockwork.CallAfter<&Clockwork::Ring>(0.1f);
    }
    c.Act(clockwork);
    world.RunFor(2);
    EXPECT_EQ(std::tie(clockwork.Steps, clockwork.Frames, clockwork.Ticks, clockwork.Rings),
              std::tie(c.Steps, c.Frames, c.Ticks, c.Rings))
        << c.Name;
  }
}

TEST(Timers, ADelayOfZeroRunsOnALaterPass) {
  World world;
  Clockwork& clockwork = NewObject("a").Add<Clockwork>();
  clockwork.RingAgainAtOnce();
  world.RunFor(1);
  EXPECT_EQ(clockwork.Rings, 31);
}

// Calls booked near and far (beyond a few seconds), and from within a pass, meet in the pass that first finds them
// due, in the order of their due times and then of their booking.
TEST(Timers, CallsRunInTheFirstPassThatFindsThemDueInTheOrderOfTheirTimes) {
  class Caller final : public Component {
   public:
    void Note(int id) { Notes.push_back(fmt::format("{}:{}", World::Current().FrameCount(), id)); }
    void Relay(int id, float seconds) {
      Note(id);
      CallAfter<&Caller::Note>(seconds, id + 1);
    }
    Diary Notes;
  };
  World world;
  Caller& caller = NewObject("a").Add<Caller>();
  caller.CallAfter<&Caller::Note>(20, 1);
  caller.CallAfter<&Caller::Note>(19.99995f, 2);
  caller.CallAfter<&Caller::Note>(20, 3);
  caller.CallAfter<&Caller::Relay>(19, 4, 1.0f);
  caller.CallAfter<&Caller::Relay>(19, 6, 0.99996f);
  caller.CallAfter<&Caller::Note>(0.0333f, 8);
  caller.CallAfter<&Caller::Note>(8.6f, 9);
  caller.CallAfter<&Caller::Note>(0.1f, 10);
  caller.CallAfter<&Caller::Note>(300, 11);
  world.RunFor(301);
  EXPECT_EQ(caller.Notes,
            (Diary{"1:8", "3:10", "258:9", "570:4", "570:6", "600:2", "600:7", "600:1", "600:3", "600:5", "9000:11"}));
}

// A pass of many calls due at a few times deals them out by time, and one due at many times sorts them: either way
// they run in the order of their times, and of their booking where the times are the same.
TEST(Timers, ManyCallsInOnePassRunInTheOrderOfTheirTimesAndBooking) {
  class Caller final : public Component {
   public:
    void Note(int id) { Notes.push_back(id); }
    std::vector<int> Notes;
  };
  for (const int times : {1, 5, 40}) {
    for (const int run : {1, 9}) {  // booked one by one, or in runs of those due at the same time
      World world;
      Caller& caller = NewObject("a").Add<Caller>();
      std::vector<std::pair<float, int>> booked;
      for (int id = 0; id < 200; ++id) {
        // All due within the second frame, and booked out of the order of their times.
        const float wait = 0.04f + 0.0005f * static_cast<float>(id / run * 7 % times);
        caller.CallAfter<&Caller::Note>(wait, id);
        booked.emplace_back(wait, id);
      }
      world.RunFor(0.1f);
      std::ranges::stable_sort(booked, {}, &std::pair<float, int>::first);
      std::vector<int> expected;
      for (const auto& [wait, id] : booked) expected.push_back(id);
      EXPECT_EQ(caller.Notes, expected) << times << " times, runs of " << run;
    }
  }
}

TEST(Faults, ALoopThatThrowsIsCountedAndRestarted) {
  World world;
  Clockwork& clockwork = NewObject("a").Add<Clockwork>();
  clockwork.Trips = true;
  clockwork.StartLoop<&Clockwork::Tick>();
  world.RunFor(3.5f);
  EXPECT_EQ(world.FaultCount(), 1);
  EXPECT_EQ(clockwork.Ticks, 3);
}

TEST(Refs, ADestroyedBranchReadsAsEmptyButCanStillBeRemovedFromAList) {
  World world;
  Object& parent = NewObject("parent");
  const Ref<Object> child = parent.AddChild("child");
  const Ref<Clockwork> clockwork = child->Add<Clockwork>();
  clockwork->StartLoop<&Clockwork::Tick>();
  clockwork->CallAfter<&Clockwork::Ring>(1);
  List<Ref<Object>> list{parent, child};

  parent.Destroy();
  EXPECT_TRUE(child);
  world.RunFor(2);
  const Ref<Object> newcomer = NewObject("in the same seat");

  EXPECT_FALSE(child || clockwork);
  EXPECT_THROW(child->Show(), Fault);
  EXPECT_THROW(list[2], Fault);
  EXPECT_FALSE(list.Contains(newcomer));
  EXPECT_EQ(list.IndexOf(child), 1);
  EXPECT_EQ(world.ObjectCount(), 1);
}

TEST(Scenes, OnlyPersistentObjectsOutliveALoad) {
  World world({.Scenes = {{"Empty", [] {}}}});
  const Ref<Clockwork> kept = NewObject("kept").Add<Clockwork>();
  const Ref<Object> lost = NewObject("lost");
  kept->Self().Persist();
  kept->StartLoop<&Clockwork::Tick>();
  LoadScene(0);
  world.RunFor(2);
  EXPECT_EQ(kept->Ticks, 2);
  EXPECT_FALSE(lost);
  EXPECT_THROW(LoadScene("Nowhere"), Fault);
}

TEST(Space, AnglesReadBackAsTheyWereSet) {
  EXPECT_LT(Distance(Rotate(FromHeading(90), kForward), kRight), 1e-5f);
  EXPECT_LT(Distance(Rotate(FromAngles(90, 0, 0), kForward), kDown), 1e-5f);
  const std::pair<Vec3, Vec3> cases[] = {{{275, 10, 20}, {275, 10, 20}},
                                         {{-10, -20, 0}, {350, 340, 0}},
                                         {{-90, 123, 0}, {270, 123, 0}},
                                         {{100, 0, 0}, {80, 180, 180}}};
  for (const auto& [set, read] : cases) EXPECT_LT(Distance(AnglesOf(FromAngles(set)), read), 0.01f) << set.x;
}

// A turn from angles is made and multiplied in the lanes of a register, and a turn about no angle takes the sine and
// cosine of zero by their short way: each must still be the very turn glm works out, to the sign of a zero, for
// angles of every size, one, two or three of them none.
TEST(Space, TurnsFromAnglesAreExactlyTheTurnsWorkedOut) {
  const auto worked_out = [](float pitch, float heading, float roll) {
    return glm::angleAxis(Radians(heading), kUp) * glm::angleAxis(Radians(pitch), kRight) *
           glm::angleAxis(Radians(roll), kForward);
  };
  const auto bits = [](Quat q) { return std::bit_cast<std::array<std::uint32_t, 4>>(std::array{q.w, q.x, q.y, q.z}); };
  std::vector<Vec3> all = {Vec3(0, 0, 0),      Vec3(-0.0f, 0, 0),    Vec3(0, -0.0f, 0),        Vec3(0, 0, -0.0f),
                           Vec3(0, 35, 0),     Vec3(-0.0f, -90, 0),  Vec3(12, 0, -0.0f),       Vec3(-0.0f, -0.0f, 7),
                           Vec3(1e-40f, 0, 0), Vec3(180, -180, 360), Vec3(1e20f, -3e-39f, 90), Vec3(0, 1e-30f, -0.0f)};
  std::mt19937 chance(31);
  for (const float scale : {1e-3f, 1.0f, 90.0f, 400.0f, 1e5f}) {
    std::uniform_real_distribution<float> spread(-scale, scale);
    for (int i = 0; i < 6000; ++i) {
      Vec3 angles(spread(chance), spread(chance), spread(chance));
      if (i % 4 != 0) angles[i % 3] = i % 8 < 4 ? 0.0f : -0.0f;
      if (i % 5 == 0) angles[(i + 1) % 3] = 0;
      all.push_back(angles);
    }
  }
  for (const Vec3& angles : all) {
    ASSERT_EQ(bits(FromAngles(angles)), bits(worked_out(angles.x, angles.y, angles.z)))
        << angles.x << " " << angles.y << " " << angles.z;
  }
}

TEST(Space, ReparentingKeepsTheWorldPoseAndThenFollows) {
  World world;
  Object& cart = NewObject("cart", {10, 0, 0}, {0, 90, 0});
  Object& rider = NewObject("rider", {11, 2, 0});
  rider.SetParent(cart);
  EXPECT_LT(Distance(rider.Position(), {11, 2, 0}), 1e-4f);
  cart.SetAngles(kZero);
  EXPECT_LT(Distance(rider.Position(), {10, 2, 1}), 1e-4f);
  EXPECT_NEAR(rider.Heading(), 270, 0.01f);
}

// Hears of every move of its object that follows a read of its pose, as the physics' parts do.
class MoveCounter final : public Component {
 public:
  int Moves = 0;

 private:
  void Moved() override { ++Moves; }
};

TEST(Space, EveryPartOfABranchFollowsItsTopAndHearsOfTheMovesAfterItWasRead) {
  World world;
  Object& cart = NewObject("cart");
  Object& other = NewObject("other", {0, 0, 50});
  Object& read = cart.AddChild("read", {1, 0, 0});
  Object& unread = cart.AddChild("unread", {2, 0, 0});
  Object& moved = cart.AddChild("moved there and back", {3, 0, 0});
  Object& doomed = cart.AddChild("doomed", {4, 0, 0});
  Object& below = read.AddChild("below", {0, 1, 0});
  MoveCounter& heard = below.Add<MoveCounter>();
  world.Advance();

  for (const Object* part : {&read, &moved, &doomed, &below}) part->Position();
  moved.SetParent(other);
  moved.SetParent(cart);
  doomed.Destroy();
  world.Advance();
  cart.SetPosition({10, 0, 0});
  cart.SetPosition({20, 0, 0});  // nothing read it in between
  EXPECT_EQ(heard.Moves, 1);
  EXPECT_EQ(below.Position(), Vec3(21, 1, 0));
  cart.SetPosition({30, 0, 0});
  EXPECT_EQ(heard.Moves, 2);

  const std::pair<const Object*, Vec3> expected[] = {
      {&read, {31, 0, 0}}, {&unread, {32, 0, 0}}, {&moved, {33, 0, 0}}, {&below, {31, 1, 0}}};
  for (const auto& [part, at] : expected) EXPECT_LT(Distance(part->Position(), at), 1e-4f) << part->Name();
}

TEST(Space, APoseThatIsNotFiniteIsAFaultAndTheRotationStaysAsItWas) {
  World world;
  Object& crate = NewObject("crate", {1, 2, 3});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Quat bad{nan, 0, 0, 0};
  EXPECT_THROW(crate.SetPosition({nan, 0, 0}), Fault);
  EXPECT_THROW(crate.SetRotation(bad), Fault);
  EXPECT_THROW(crate.SetPoseUnlessHeld({1, 2, 3}, FromHeading(90) * nan), Fault);
  EXPECT_THROW(crate.SetPoseUnlessHeld({nan, 0, 0}, kUnturned), Fault);
  EXPECT_EQ(crate.Position(), Vec3(1, 2, 3));
  EXPECT_EQ(crate.Rotation(), kUnturned);
}

// Writes down who heard of a move, in the order heard.
class MoveDiary final : public Component {
 public:
  explicit MoveDiary(Diary& diary) : diary_(diary) {}

 private:
  void Moved() override { diary_.push_back(Self().Name()); }
  Diary& diary_;
};

// Families up to 64 children mark by a bit for each, larger ones child by child: both across the change, as children
// come and go from the middle, and among them children that hear of no move, whose places must follow all the same.
TEST(Space, EveryFamilyHearsOfAMoveInTheOrderOfItsChildrenAsTheyComeAndGo) {
  const auto hears = [](int i) { return i % 4 != 2; };
  for (const int family : {5, 64, 65, 80}) {
    World world;
    Diary heard;
    Object& top = NewObject("top");
    std::vector<Object*> children;
    for (int i = 0; i < family; ++i) {
      children.push_back(&top.AddChild(fmt::format("{}", i), {static_cast<float>(i), 0, 0}));
      if (hears(i)) children.back()->Add<MoveDiary>(heard);
    }
    world.Advance();
    Diary expected;
    for (int i = 0; i < family; ++i) {
      if (i % 5 == 1) children[i]->Destroy();
      if (i % 5 == 0 || i % 5 == 3) {
        children[i]->Position();
        if (hears(i)) expected.push_back(children[i]->Name());
      }
    }
    world.Advance();
    Object& last = top.AddChild("last", {-1, 0, 0});
    last.Add<MoveDiary>(heard);
    last.Position();

    expected.push_back("last");
    top.SetPosition({0, 0, 10});
    EXPECT_EQ(heard, expected) << family;
    for (const Object* child : top.Children()) {
      EXPECT_EQ(child->Position(), Vec3(child->LocalPosition().x, 0, 10)) << family << " " << child->Name();
    }
  }
}

TEST(Space, ATopGivenThePoseItHoldsAgainMovesNothing) {
  World world;
  Object& crate = NewObject("crate");
  Object& lid = crate.AddChild("lid", {0, 1, 0});
  const MoveCounter& own = crate.Add<MoveCounter>();
  const MoveCounter& below = lid.Add<MoveCounter>();
  world.Advance();
  const auto read = [&] { return std::pair(crate.Position(), lid.Position()); };
  read();

  const Quat turned = FromAngles({0, 90, 0}) * 1.5f;  // kept of unit length
  crate.SetPoseUnlessHeld({5, 0, 0}, turned);
  read();
  crate.SetPoseUnlessHeld({5, 0, 0}, turned);
  EXPECT_EQ(own.Moves, 1);
  EXPECT_EQ(below.Moves, 1);
  EXPECT_FALSE(crate.LocalRotation() == turned);

  // Every other pose moves it, however little.
  crate.SetPoseUnlessHeld({5, 0, 1e-3f}, turned);
  EXPECT_EQ(read().second, Vec3(5, 1, 1e-3f));
  crate.SetPoseUnlessHeld({5, 0, 1e-3f}, FromAngles({0, 90.01f, 0}));
  EXPECT_EQ(own.Moves, 3);
  EXPECT_EQ(below.Moves, 3);
  EXPECT_NEAR(crate.Heading(), 90.01f, 1e-3f);
}

TEST(Tags, AreTheSameWordHoweverItIsHeld) {
  const std::string held = "SoldierS";  // the same letters at another address
  constexpr Tag kSoldier{"SoldierS"};
  struct Case {
    std::string_view Name;
    bool Same;
  };
  for (const auto& [name, same] :
       {Case{held, true}, Case{"SoldierN", false}, Case{"DoldierS", false}, Case{"SoldiarS", false},
        Case{"Soldier", false}, Case{"SoldierSS", false}, Case{"", false}, Case{kSoldier.Name, true},
        Case{kSoldier.Name.substr(0, 7), false}}) {
    EXPECT_EQ(Tag{name} == kSoldier, same) << name;
    EXPECT_EQ(kSoldier == Tag{name}, same) << name;
  }
  EXPECT_EQ(Tag{}, Tag{""});
  static_assert(Tag{"Tank"} == Tag{"Tank"} && Tag{"Tank"} != Tag{"Mine"});
}

TEST(Numbers, RoundingAndFormats) {
  EXPECT_EQ((std::array{RoundToInt(0.5f), RoundToInt(1.5f), RoundToInt(2.5f), RoundToInt(-1.5f)}),
            (std::array{0, 2, 2, -2}));
  const std::tuple<float, const char*, const char*> cases[] = {{12, "##.#", "12"},     {12, "#0.0", "12.0"},
                                                               {0.35f, "#0.0", "0.4"}, {-0.26f, "##.#", "-.3"},
                                                               {-0.01f, "0.0", "0.0"}, {7, "00", "07"}};
  for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text);
}

// The compiler works out a maths call whose argument it can see, always to the nearest float, so the program's own
// functions must give the same or a change of inlining alone would turn a battle. The maths library misses on these.
TEST(Numbers, MathsGivesWhatTheCompilerWorksOut) {
  const auto unseen = [](float value) {
    static volatile float kept;
    kept = value;
    return kept;
  };
  EXPECT_EQ(std::sin(unseen(0.68f)), 0x1.41f128p-1f);
  EXPECT_EQ(std::sin(unseen(2.85f)), 0x1.2660a8p-2f);
  EXPECT_EQ(std::cos(unseen(0.85f)), 0x1.51e94ep-1f);
  EXPECT_EQ(std::cos(unseen(1.23f)), 0x1.564268p-2f);
  EXPECT_EQ(std::atan2(unseen(0.2f), 1.7f), 0x1.dfad6ap-4f);
  EXPECT_EQ(std::acos(unseen(0.064f)), 0x1.81ba8ap+0f);
  // Nothing, of either sign, is answered without the long way, and must keep its sign.
  for (const float zero : {0.0f, -0.0f}) {
    const float sine = std::sin(unseen(zero));
    EXPECT_EQ(sine, 0);
    EXPECT_EQ(std::signbit(sine), std::signbit(zero));
    EXPECT_EQ(std::cos(unseen(zero)), 1);
  }
}

// The noise takes its lattice's hashes and gradients from tables and a row's x once, but must give the bits of the
// gradient noise worked out in full: the terrain, the grass and the men's strides are drawn from it. The points are
// the lattice's corners and half-way points, both sides of where the tables stop and the wraps of 289, the huge and
// the not finite, and a seeded spread at every scale, one point at a time and in rows.
TEST(Numbers, NoiseGivesTheBitsOfTheFullGradientNoise) {
  std::vector<float> points;
  for (int whole = -600; whole <= 600; ++whole) {
    for (const float part : {0.0f, 0.5f, 0.25f, 0.999f}) points.push_back(static_cast<float>(whole) + part);
  }
  for (const float edge : {4194304.0f, 8388608.0f, 289.0f * 14513, 289.0f * 29026}) {
    for (const float sign : {1.0f, -1.0f}) {
      float near = sign * edge;
      for (int step = 0; step < 8; ++step) near = std::nextafter(near, 0.0f);
      for (int step = 0; step < 16; ++step, near = std::nextafter(near, sign * INFINITY)) points.push_back(near);
    }
  }
  for (const float odd : {-0.0f, 1e-30f, -1e-30f, 1e30f, -1e30f, INFINITY, -INFINITY, NAN}) points.push_back(odd);
  std::mt19937 chance(23);
  for (const float scale : {1.0f, 30.0f, 1000.0f, 3e5f, 5e6f, 4e7f}) {
    std::uniform_real_distribution<float> spread(-scale, scale);
    for (int i = 0; i < 2000; ++i) points.push_back(spread(chance));
  }
  for (int i = 0; i < 200; ++i) points.push_back(std::bit_cast<float>(static_cast<uint32_t>(chance())));

  // Which NaN comes out of a sum of two is the compiler's choice of the order, so any NaN answers a NaN.
  const auto bits = [](float value) { return std::isnan(value) ? 0x7fc00000u : std::bit_cast<uint32_t>(value); };
  const auto full = [](float x, float y) { return glm::perlin(Vec2(x, y)) * 0.5f + 0.5f; };
  std::shuffle(points.begin(), points.end(), chance);
  std::vector<float> row(16);
  int wrong = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const float x = points[i];
    for (size_t j = 0; j < row.size(); ++j) row[j] = points[(i * 31 + j * 7919) % points.size()];
    std::vector<float> along(row.size());
    NoiseAlong(x, row, along);
    for (size_t j = 0; j < row.size(); ++j) {
      const float y = row[j];
      const uint32_t expected = bits(full(x, y));
      if (bits(Noise(x, y)) == expected && bits(along[j]) == expected) continue;
      if (++wrong <= 5) ADD_FAILURE() << "at " << x << ", " << y << ": " << Noise(x, y) << " against " << full(x, y);
    }
  }
  EXPECT_EQ(wrong, 0);
}

// A part of the tree takes its pose in the world from its parent's in the lanes of registers, which must give what
// glm's operations give, to the bit: over poses of every kind, with turns of any length (and of zeros of either sign,
// tiny, subnormal and huge parts, as rounding leaves them), far places and odd scales, and written over either pose.
TEST(Space, APoseWithinAnotherIsGlmsToTheBit) {
  std::mt19937 chance(29);
  std::uniform_real_distribution<float> spread(-1.5f, 1.5f);
  constexpr float kOdd[] = {0.0f, -0.0f, 1.0f, -1.0f, 1e-20f, -3e-39f, 7e15f, 0.70710677f};
  const auto part = [&] { return chance() % 4 == 0 ? kOdd[chance() % 8] : spread(chance); };
  const auto three = [&](float scale) { return Vec3(part(), part(), part()) * scale; };
  const auto turn = [&](int i) {
    const Quat any(part(), part(), part(), part());
    return i % 3 == 0 ? any : i % 3 == 1 ? glm::normalize(any) : FromAngles(three(300));
  };
  const auto bits = [](const Pose& pose) {
    const auto& [p, q, s] = pose;
    return std::array{p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z};
  };
  for (int i = 0; i < 100000; ++i) {
    const Pose above{three(i % 5 == 0 ? 3000 : 10), turn(i), i % 4 == 0 ? three(2) : Vec3(1)};
    const Pose local{three(i % 7 == 0 ? 1e3f : 1), turn(i / 3), i % 6 == 0 ? three(1) : Vec3(1)};
    const Pose expected{above.ToWorld(local.Position), above.Rotation * local.Rotation, above.Scale * local.Scale};
    Pose world;
    PlaceWithin(above, local, world);
    Pose over_local = local;
    PlaceWithin(above, over_local, over_local);
    Pose over_above = above;
    PlaceWithin(over_above, local, over_above);
    for (const Pose* placed : {&world, &over_local, &over_above}) {
      const auto got = bits(*placed);
      const auto want = bits(expected);
      for (std::size_t k = 0; k < got.size(); ++k) {
        if (std::isnan(want[k])) {
          ASSERT_TRUE(std::isnan(got[k])) << i << " element " << k;
        } else {
          ASSERT_EQ(std::bit_cast<std::uint32_t>(got[k]), std::bit_cast<std::uint32_t>(want[k]))
              << i << " element " << k << ": " << got[k] << " against " << want[k];
        }
      }
    }
  }
}

// Every item is done once, by whichever thread, for jobs of every shape one after another: a helper that comes late to
// a job, or is roused for one that is not yet posted, must neither miss it nor take pieces of the next.
TEST(Workers, EveryItemOfEveryJobIsDoneOnceWithAnyNumberOfHelpers) {
  for (const int helpers : {0, 1, 3}) {
    Workers workers(helpers);
    EXPECT_EQ(workers.Helpers(), helpers);
    std::vector<std::atomic<int>> done(1000);
    const std::thread::id frame = std::this_thread::get_id();
    for (int job = 0; job < 3000; ++job) {
      const std::size_t count = job % 7 == 0 ? 0 : static_cast<std::size_t>(job * 37 % 1000);
      const std::size_t piece = 1 + job % 13;
      if (job % 5 == 0) workers.Rouse();
      const auto work = [&](std::size_t begin, std::size_t end) {
        EXPECT_LE(end - begin, piece);
        for (std::size_t i = begin; i < end; ++i) done[i].fetch_add(1, std::memory_order_relaxed);
      };
      // Every other job, the frame's thread does something else first, once, and on its own.
      int meanwhile = 0;
      if (job % 2) {
        workers.Share(count, piece, work, [&] {
          EXPECT_EQ(std::this_thread::get_id(), frame);
          ++meanwhile;
        });
      } else {
        workers.Share(count, piece, work);
      }
      ASSERT_EQ(meanwhile, job % 2) << helpers << " " << job;
      for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(done[i].exchange(0), 1) << helpers << " " << job << " " << i;
    }
  }
}

// Helpers that have not yet started when a job is posted, or when they are stopped, must see it, or the world that
// made them waits for them for ever.
TEST(Workers, HelpersStoppedOrGivenAJobBeforeTheyStartStillSeeIt) {
  for (int round = 0; round < 200; ++round) {
    Workers workers(3);
    if (round % 2) continue;
    std::atomic<int> done = 0;
    workers.Share(64, 1, [&](std::size_t, std::size_t) { done.fetch_add(1, std::memory_order_relaxed); });
    ASSERT_EQ(done.load(), 64);
  }
}

}  // namespace
}  // namespace motti
