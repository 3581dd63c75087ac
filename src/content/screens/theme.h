// The look of every screen, and the kit that screens are written with. A Piece adds children and sets itself up in
// chains, and converts to the reference that a rule's field wants:
//
//   Piece rifle = hud.Group("MusketUI").Hidden();
//   ui.MusketUI = rifle;
//   ui.MusketFireButton = rifle.Tile("Fire", {"Fire", "Огонь"}, icons::kFire, kTrigger)
//                             .Hold(&GameMainUI::FireDown, &GameMainUI::FireUp).FireKeys();
//   rifle.Tile("Reload", {"Reload", "Зарядить"}, icons::kReload, Docked(kWeaponDock)).Click(&GameMainUI::Reload);
//
//   Piece page = hud.Page("Settings", {"Settings", "Настройки"}).Hidden().BackHides();
//   page.Button("Quality", {"Quality", "Качество"}).Click(menu, &Menu::SetQuality, 2);
//
// Lengths are canvas units: the screen is at least 1080 by 720 of them, and may be wider or a little taller.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "content/screens/icons.h"
#include "platform/core/core.h"
#include "platform/ui/widgets.h"

namespace motti::theme {

using namespace ui;

inline constexpr Colour kInk = Colour::Hex(0xf1ede2);
inline constexpr Colour kFaintInk = Colour::Hex(0xaab4bd);
inline constexpr Colour kAmber = Colour::Hex(0xe8a33d);
inline constexpr Colour kPanel = Colour::Hex(0x121920, 0.72f);
inline constexpr Colour kPage = Colour::Hex(0x141b23, 0.94f);
inline constexpr Colour kEdge = Colour::Hex(0xdfe8f0, 0.22f);
inline constexpr Colour kPaper = Colour::Hex(0xe9dfc4);
inline constexpr Colour kPaperInk = Colour::Hex(0x2b2620);
inline constexpr Colour kFinnishBlue = Colour::Hex(0x4f8fd6);
inline constexpr Colour kSovietRed = Colour::Hex(0xcf4436);
inline constexpr Colour kBlack = Colour::Hex(0x000000);

inline constexpr float kTouch = 76;  // the least that a control may measure either way
inline constexpr float kSmallType = 18;
inline constexpr float kBodyType = 24;
inline constexpr float kHeadingType = 34;

// The battle screen's docks. At the narrowest they hold 4 x 3, 4 x 4, 4, 7 x 2 and 4 x 2 tiles.
inline constexpr Dock kWeaponDock{At(kBottomRight, {350, 322}, {12, 218}), {Flow::Way::kLeftwards, kBottomRight, 5}};
// The third line of the weapon dock, where grenades keep their places whatever is held: the two below take the trigger
// and the weapon's own tiles.
inline constexpr Dock kThrowDock{At(kBottomRight, {350, 76}, {12, 218 + 100 + 5 + 76 + 5}),
                                 {Flow::Way::kLeftwards, kBottomRight, 5}};
inline constexpr Dock kSquadDock{At(kTopLeft, {330, 320}, {12, 102}), {Flow::Way::kDownwards, kTopLeft, 5}};
inline constexpr Dock kStanceDock{At(kBottomLeft, {330, 76}, {12, 218}), {Flow::Way::kRightwards, kBottomLeft, 5}};
inline constexpr Dock kNearDock{At(kBottom, {620, 200}, {0, 12}), {Flow::Way::kRightwards, kBottom, 5}};
// A line over the near dock, for the choices that a near tile opens, so that the tile stays where it was.
inline constexpr Dock kChoiceDock{At(kBottom, {620, 76}, {0, 12 + 76 + 5}), {Flow::Way::kRightwards, kBottom, 5}};
inline constexpr Dock kMenuDock{At(kTopRight, {330, 160}, {12, 12}), {Flow::Way::kLeftwards, kTopRight, 5}};
// A column under the top centre, for the win bar and readouts.
inline constexpr Dock kStatusDock{At(kTop, {380, 400}, {0, 12}), {Flow::Way::kDownwards, kTop, 4}};

// A tile's place in a dock. The lowest order is nearest to the corner.
constexpr Place Docked(const Dock& dock, int order = 0) { return In(dock, {kTouch, kTouch}, order); }
inline constexpr Place kTrigger = In(kWeaponDock, {100, 100}, -100);  // for whatever fires
inline constexpr Place kVitals = At(kTopLeft, {330, 84}, {12, 12});   // for rank and health
// Where the headline, and the notices that take its place, begin: under three readouts of the status dock.
inline constexpr float kHeadlineTop = 146;
inline constexpr Place kTileSize = Sized(kTouch, kTouch);
inline constexpr Place kButtonSize = Sized(280, kTouch);

// A caption. English stands in for a language that is left out.
struct Words {
  std::string_view English, Russian, Spanish, German, Finnish;
};
inline constexpr int kLanguageCount = 5;
// In the order of Words, with English in the place of any that is left out.
std::array<std::string_view, kLanguageCount> AllWordings(const Words& words);
// The one in the player's language, for a text that is written once, as the battle is built.
std::string Chosen(const Words& words);

// A member function as an action: of that component, or of a singleton's instance.
template <class Owner, class Method, class... Arguments>
Action Call(Owner& owner, Method Owner::*method, Arguments... arguments) {
  return [=, target = Ref<Owner>(owner)] { ((*target).*method)(arguments...); };
}
template <class Owner, class Method, class... Arguments>
Action Call(Method Owner::*method, Arguments... arguments) {
  return [=] { ((*Owner::Instance).*method)(arguments...); };
}
inline Action Call(Action action) { return action; }

class Piece {
 public:
  Piece(Object& object) : object_(&object), body_(&object) {}

  Object& Self() const { return *object_; }
  Object* operator->() const { return object_; }
  operator Ref<Object>() const { return object_; }
  // The first of its kind on or below this piece, so a button converts to its caption too.
  template <class T>
  operator Ref<T>() const {
    return object_->GetInChildren<T>();
  }
  template <class T>
  T& As() const {
    return *object_->GetInChildren<T>();
  }

  // Containers. A group has no rectangle: it only shows and hides its children, which stay in its parent's stack.
  Piece Group(std::string_view name) const;
  Piece Area(std::string_view name, Place place = {}) const;
  Piece Row(Place place = {}, Vec2 align = kCentre, float gap = 8) const;  // wraps into a grid
  Piece Column(Place place = {}, Vec2 align = kCentre, float gap = 8) const;
  Piece Panel(std::string_view name, Place place) const;
  Piece Paper(std::string_view name, Place place) const;
  // Dims and blocks the screen, under a panel with a title. Its children go into the body, which is 48 narrower and
  // 124 lower than `size` (at most 1060 by 700), and flow like a Row's unless it is Unstacked.
  Piece Page(std::string_view name, Words title, Vec2 size = {1000, 660}) const;

  // Texts. A label has a shadow, and reads on the scene as on a panel.
  Piece Label(std::string_view name, Words words, Place place = {}, float size = kBodyType, Vec2 align = kCentre) const;
  Piece Heading(Words words, Place place = Band(44)) const;
  Piece Paragraph(std::string_view name, Words words, Place place = {}, float size = kBodyType) const;
  Piece Typed(std::string_view name, Words words, Place place = Inset(32), float size = 21) const;  // on Paper
  // One line on a plate of its own, such as a gun's name.
  Piece Readout(std::string_view name, Words words = {}, Place place = In(kStatusDock, {260, 32})) const;

  // Controls. A tile has its icon over its caption, a button beside it. Without a caption, they are bare.
  Piece Tile(std::string_view name, Words caption, const Picture& icon, Place place = kTileSize) const;
  Piece Button(std::string_view name, Words caption, Place place = kButtonSize) const;
  Piece Button(std::string_view name, Words caption, const Picture& icon, Place place = kButtonSize) const;
  // A caption, and a value between the buttons "<name>Down" and "<name>Up". It converts to the value's text.
  Piece Stepper(std::string_view name, Words caption, Action down, Action up, Place place = Sized(460, kTouch)) const;
  Piece Bar(std::string_view name, Place place, Colour fill = kAmber, Colour track = kPanel) const;
  // Upright if it is taller than wide.
  Piece Lever(std::string_view name, Place place) const;
  // In its lower corner, named "LeftStick" or "RightStick".
  Piece Thumbstick(Hand hand) const;

  // Pictures. None of them blocks a press.
  Piece Icon(std::string_view name, const Picture& picture, Place place = {}, Colour colour = kInk) const;
  Piece Figure(std::string_view name, const Model& model, Place place = {}) const;
  Piece Block(std::string_view name, Colour colour, Place place = {}, float rounding = 0) const;
  Piece Overlay(std::string_view name, Image::Form kind, Colour colour, float opening = 0.6f) const;

  // Actions, each given as for Call: a lambda, `&Singleton::Method, arguments...` or `component, &Its::Method, ...`.
  // Click also serves for a stick's click and a lever's change.
  template <class... What>
  Piece Click(What&&... what) const {
    return AddClick(Call(std::forward<What>(what)...));
  }
  template <class... What>
  Piece Press(What&&... what) const {
    As<motti::Button>().OnPress.Add(Call(std::forward<What>(what)...));
    return *this;
  }
  template <class... What>
  Piece Release(What&&... what) const {
    As<motti::Button>().OnRelease.Add(Call(std::forward<What>(what)...));
    return *this;
  }
  template <class Down, class Up>
  Piece Hold(Down down, Up up) const {
    return Press(down).Release(up);
  }
  template <class Owner, class Down, class Up>
  Piece Hold(Owner& owner, Down down, Up up) const {
    return Press(owner, down).Release(owner, up);
  }
  Piece Shows(Ref<Object> target) const;
  Piece Hides(Ref<Object> target) const;
  Piece Toggles(Ref<Object> target) const;
  // A page's way back: a button "<name>Back" in its head, also on the escape key.
  template <class... What>
  Piece Back(What&&... what) const {
    AddBack().Click(std::forward<What>(what)...);
    return *this;
  }
  Piece BackHides() const;

  // A key that works this button while it can be pressed. A tile shows its first in a corner. W A S D and the arrows
  // are the sticks'. By custom: "e" uses or boards, "x" leaves, "r" reloads, "q" aims, "g" throws, "c" crouches,
  // "m" is the map, "tab" the tools, "escape" the menu, and digits are orders.
  Piece Key(std::string_view key) const;
  // The space bar, and the left mouse button while the right one looks around.
  Piece FireKeys() const;

  Piece Hidden() const;
  Piece Disabled() const;
  Piece Blocking() const;
  Piece Unstacked() const;
  // Makes a button the amber one that a page leads to.
  Piece Accented() const;
  // Of a label's text, or else of the piece's own image.
  Piece Coloured(Colour colour) const;
  // Sets a label on a rounded plate, of the panels' colour at that share of their opacity.
  Piece Plated(float opacity = 1) const;
  Piece Bold() const;

 private:
  Piece AddClick(Action action) const;
  Piece AddBack() const;

  Object* object_;
  Object* body_;  // takes the children
};

// A new canvas, as a root or under an object. Higher orders lie on top.
Piece NewScreen(std::string_view name, int order = 0);
Piece NewScreen(Object& parent, std::string_view name, int order = 0);

void SetWords(Text& text, Words words);

}  // namespace motti::theme
