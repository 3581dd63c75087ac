// Real SDL events, through the pump and the hit test, to widgets of the game's theme.
#include "platform/input/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "content/screens/theme.h"
#include "platform/input/display.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/layout.h"
#include "platform/window/internal/event_pump.h"

namespace motti {
namespace {

// Pushes events into SDL's own queue and lets the pump carry them to a screen with two sticks and
// a fire button. The callbacks append to one string, so a test checks their order and number at
// once.
class InputTest : public testing::Test {
 protected:
  InputTest() {
    SDL_Init(SDL_INIT_EVENTS);
    fire.Press([this] { story += "down "; }).Release([this] { story += "up "; }).Click([this] { story += "click "; });
    right.Click([this] { story += "stick "; });
  }
  ~InputTest() override {
    EXPECT_EQ(world.FaultCount(), 0);
    SDL_Quit();
  }

  // Lays the screen out anew at each call. The search's result is used unchecked, so the piece
  // must have a place in the layout.
  static Vec2 CentreOf(theme::Piece piece) { return ui::Find(ui::LayOut(), piece.Self())->Area.Centre(); }

  static void Finger(Uint32 type, int id, Vec2 point) {
    // SDL gives a touch as shares of the window from 0 to 1: on a display 1280 wide, x = 640 is
    // sent as 0.5.
    const Vec2 share = point / Use<Display>().Size;
    SDL_Event event{.tfinger = {.type = type, .fingerId = id, .x = share.x, .y = share.y}};
    SDL_PushEvent(&event);
  }
  static void Key(Uint32 type, SDL_Scancode code) {
    SDL_Event event{.key = {.type = type, .keysym = {.scancode = code}}};
    SDL_PushEvent(&event);
  }
  static void Mouse(Uint32 type, Uint8 button) {
    SDL_Event event{.button = {.type = type, .button = button}};
    SDL_PushEvent(&event);
  }
  void Run(int frames = 1) {
    // All events pushed so far are taken in before the first frame; further frames of the same
    // call bring no new ones.
    pump.Drain();
    while (frames-- > 0) world.Advance();
  }
  void Tap(Vec2 point) {
    Finger(SDL_FINGERDOWN, 1, point);
    Finger(SDL_FINGERUP, 1, point);
    // A release that comes in with its press is told one frame later, so a tap needs two.
    Run(2);
  }

  // Members are built from here down, so the world stands before the input and the widgets are
  // fetched, and it is destroyed last.
  World world;
  EventPump pump;
  Input& input = Use<Input>();
  theme::Piece hud = theme::NewScreen("Hud");
  theme::Piece left = hud.Thumbstick(Hand::kLeft);
  theme::Piece right = hud.Thumbstick(Hand::kRight);
  theme::Piece fire = hud.Tile("Fire", {"Fire"}, icons::kFire, theme::kTrigger).FireKeys();
  std::string story;
};

TEST_F(InputTest, ThreeFingersKeepTheirRoles) {
  Finger(SDL_FINGERDOWN, 1, CentreOf(left));
  Finger(SDL_FINGERDOWN, 2, CentreOf(right));
  Finger(SDL_FINGERDOWN, 3, CentreOf(fire));
  Finger(SDL_FINGERMOTION, 1, CentreOf(left) - Vec2(0, 300));
  Finger(SDL_FINGERMOTION, 2, CentreOf(right) - Vec2(37, 0));
  Run();
  EXPECT_NEAR(input.Vertical(), 1, 0.01);
  EXPECT_NEAR(input.HorizontalR(), -0.5, 0.01);
  EXPECT_EQ(story, "down ");

  // Finger 2 went down on the stick, so lifting it over the fire button centres the stick and
  // tells the button nothing; finger 3 still holds that.
  Finger(SDL_FINGERUP, 2, CentreOf(fire));
  Run();
  EXPECT_EQ(input.HorizontalR(), 0);
  EXPECT_NEAR(input.Vertical(), 1, 0.01);
  EXPECT_EQ(story, "down ");

  Finger(SDL_FINGERUP, 3, CentreOf(fire));
  Run();
  Tap(CentreOf(right));
  EXPECT_EQ(story, "down up click stick ");
}

TEST_F(InputTest, AnInterruptedPressIsReleasedButNotClicked) {
  const Vec2 point = CentreOf(fire);
  const std::function<void()> endings[] = {
      [&] { Finger(SDL_FINGERUP, 1, point - Vec2(300, 0)); },
      [&] {
        // No finger is lifted here: the loss of focus alone must end the press, and the next round
        // presses with the same id.
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
        SDL_PushEvent(&event);
      },
      [&] {
        // This ending comes last because nothing shows the button again.
        fire->Hide();
        Finger(SDL_FINGERUP, 1, point);
      }};
  for (const auto& end : endings) {
    story.clear();
    Finger(SDL_FINGERDOWN, 1, point);
    Run();
    end();
    Run();
    EXPECT_EQ(story, "down up ");
  }
}

TEST_F(InputTest, ATapWithinOneFrameIsStillHeldForAFrame) {
  Finger(SDL_FINGERDOWN, 1, CentreOf(fire));
  Finger(SDL_FINGERUP, 1, CentreOf(fire));
  Run();
  EXPECT_EQ(story, "down ");
  Run();
  EXPECT_EQ(story, "down up click ");
}

TEST_F(InputTest, ADisabledOrCoveredButtonIgnoresFingersAndKeys) {
  for (const bool covered : {false, true}) {
    // The first round has the button disabled but uncovered, the second enabled but under a page,
    // so each cause is tried alone.
    fire.As<Button>().SetEnabled(covered);
    if (covered) hud.Page("Pause", {"Pause"});
    Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    Key(SDL_KEYUP, SDL_SCANCODE_SPACE);
    Tap(CentreOf(fire));
    Run();
    EXPECT_EQ(story, "");
  }
}

TEST_F(InputTest, KeysRampTheSticksAndWorkShortcuts) {
  Key(SDL_KEYDOWN, SDL_SCANCODE_W);
  Key(SDL_KEYDOWN, SDL_SCANCODE_R);
  Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  Run();
  EXPECT_TRUE(input.WasPressed("r"));
  EXPECT_FALSE(input.WasPressed("space"));
  EXPECT_EQ(story, "down ");
  Run(2);
  EXPECT_FALSE(input.WasPressed("r"));
  // Three frames have run and the axis is at a third; after seven more it must be exactly 1, so
  // the ramp stops at its limit.
  EXPECT_NEAR(input.Vertical(), 1.0 / 3, 0.01);
  Run(7);
  EXPECT_EQ(input.Vertical(), 1);

  Key(SDL_KEYUP, SDL_SCANCODE_SPACE);
  Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
  Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .xrel = 40}};
  SDL_PushEvent(&motion);
  Run();
  EXPECT_EQ(story, "down up click down ");
  EXPECT_GT(input.HorizontalR(), 0.3);
  // Both mouse buttons are still down, yet without further motion the axis returns to exactly 0.
  Run(30);
  EXPECT_EQ(input.HorizontalR(), 0);
}

TEST_F(InputTest, APressThatMeetsNoWidgetGoesIntoTheScene) {
  struct Counter final : Component {
    void Pressed() override { ++Presses; }
    int Presses = 0;
  };
  NewObject("Eye").Add<Camera>();
  Object& wall = NewObject("Wall", {0, 0, 10});
  wall.Add<Collider>(Shape::Box({100, 100, 1}));
  const Counter& counter = wall.Add<Counter>();
  Run();
  Tap({640, 360});
  // The wall also fills the view behind the fire button, so a count of 1 shows that this tap
  // stopped at the widget.
  Tap(CentreOf(fire));
  EXPECT_EQ(counter.Presses, 1);
}

}  // namespace
}  // namespace motti
