/*
 * Builds the screens' widgets as trees of objects, each held by a light handle, Piece. Most
 * builders go through Block or Label to Area and then Group, which adds the child, and hand back a
 * new Piece, so that calls can be chained. The methods can be const because they change the
 * objects and not the handle. A Piece has two references: object_, which its styling and clicks
 * act on, and body_, under which new children go; Page sets them apart.
 */
#include "content/screens/theme.h"

#include <cctype>

#include "content/sounds/interface.h"
#include "content/sounds/speakers.h"
#include "platform/input/display.h"
#include "platform/input/input.h"
#include "shell/game_manager.h"
#include "shell/screen_resolution_ui.h"

namespace motti::theme {
namespace {

constexpr float kRounding = 7;
constexpr float kPageHead = 100;
constexpr float kPageMargin = 24;
constexpr Colour kButtonFace = Colour::Hex(0x27333f, 0.9f);
constexpr Colour kLeverTrack = Colour::Hex(0x46535f, 0.9f);
constexpr Colour kDarkInk = Colour::Hex(0x1b1710);

// The index of the player's language in Words.
int LanguageOfPlayer() {
  // Language counts from 1 where Words counts from 0: a value of 3 gives 2, Spanish. Both 0 and a
  // game manager that does not exist yet give English.
  return GameManager::Instance ? std::max(0, static_cast<int>(GameManager::Instance->Language) - 1) : 0;
}

Piece MakeScreen(Object& object, int order) {
  Use<Display>().Language = LanguageOfPlayer;
  Canvas& canvas = object.Add<Canvas>();
  canvas.Order = order;
  object.Add<ScreenResolutionUI>().canvascaler = canvas;
  // Clicking looks for this speaker on the object that holds the Canvas, so both belong on the
  // same one.
  AddSpeaker(object, SoundKind::kFlat, clips::kButtonClick);
  return object;
}

Piece Edged(Piece plate, Colour edge = kEdge) {
  plate.As<Image>().Border = 1.25f;
  plate.As<Image>().BorderColour = edge;
  return plate;
}

Piece Pressable(Piece plate) {
  plate->Add<Button>().HeldColour = kAmber.Shaded(0.85f);
  return Edged(plate);
}

// A button clicks under the finger, from its screen's speaker. Tiles, which work weapons and orders, stay quiet.
Piece Clicking(Piece button) {
  const Ref<Object> self = button;
  return button.Press([self] {
    // Looked up at the press and not when the button is built. The button has to stand under a
    // screen made by MakeScreen, or there is no speaker to find.
    const Ref<Speaker> speaker = self->GetInParents<Canvas>()->Self().Get<Speaker>();
    speaker->PlayOnce(speaker->Clip);
  });
}

Piece Stacked(Piece area, Flow flow) {
  area->Add<Stack>(flow);
  return area;
}

Piece Shadowless(Piece label) {
  label.As<Text>().HasShadow = false;
  return label;
}

// As it is printed on the key.
std::string KeyCap(std::string_view key) {
  // Other keys only get a capital, as "space" becomes "Space". The name must not be empty, since
  // front() needs a character.
  if (key == "escape") return "Esc";
  std::string cap(key);
  cap.front() = static_cast<char>(std::toupper(cap.front()));
  return cap;
}

}  // namespace

Piece NewScreen(std::string_view name, int order) { return MakeScreen(NewObject(name), order); }

Piece NewScreen(Object& parent, std::string_view name, int order) { return MakeScreen(parent.AddChild(name), order); }

std::array<std::string_view, kLanguageCount> AllWordings(const Words& words) {
  // The same order as in LanguageOfPlayer, whose result is used as an index into this array.
  // Blanks become English, so a gap appears only where English is blank too.
  std::array all{words.English, words.Russian, words.Spanish, words.German, words.Finnish};
  for (std::string_view& wording : all) {
    if (wording.empty()) wording = words.English;
  }
  return all;
}

// A copy in the language of this moment. It does not follow a later change, whereas SetWords hands
// the Text every wording.
std::string Chosen(const Words& words) { return std::string(AllWordings(words).at(LanguageOfPlayer())); }

void SetWords(Text& text, Words words) {
  const std::array all{words.English, words.Russian, words.Spanish, words.German, words.Finnish};
  text.SetWordings({all.begin(), all.end()});
}

// Under body_, not object_: on a Page, children land in the row on its sheet.
Piece Piece::Group(std::string_view name) const { return body_->AddChild(name); }

Piece Piece::Area(std::string_view name, Place place) const {
  const Piece area = Group(name);
  area->Add<Widget>(place);
  return area;
}

Piece Piece::Row(Place place, Vec2 align, float gap) const {
  return Stacked(Area("Row", place), {Flow::Way::kRightwards, align, gap});
}

Piece Piece::Column(Place place, Vec2 align, float gap) const {
  return Stacked(Area("Column", place), {Flow::Way::kDownwards, align, gap});
}

Piece Piece::Panel(std::string_view name, Place place) const { return Edged(Block(name, kPanel, place, kRounding)); }

Piece Piece::Paper(std::string_view name, Place place) const {
  const Piece sheet = Block(name, kPaper, place, 2).Blocking();
  sheet.As<Image>().Shadow = 24;
  sheet.Overlay("Age", Image::Form::kVignette, Colour::Hex(0x8a6d3b, 0.3f), 0.5f);
  return sheet;
}

Piece Piece::Page(std::string_view name, Words title, Vec2 size) const {
  Piece page = Block(name, Colour::Hex(0x060a0f, 0.5f)).Blocking();
  const Piece sheet = page.Panel("Sheet", At(kCentre, size)).Coloured(kPage);
  sheet.As<Image>().Shadow = 30;
  const Piece head = sheet.Area("Head", Band(kTouch, 8, 12));
  // The title's right margin, 12 + kTouch, is just the width of the tile that AddBack puts there.
  head.Label("Title", title, Inset(12, 0, 12 + kTouch, 0), 40, kMiddleLeft).Bold();
  sheet.Block("Rule", kAmber, Band(2, kTouch + 14, kPageMargin));
  // Has to come last. Panel adds its child under body_, so with this done earlier the sheet would
  // end up inside its own row.
  page.body_ = &sheet.Row(Inset(kPageMargin, kPageHead + 6, kPageMargin, kPageMargin - 6), kCentre, 10).Self();
  return page;
}

Piece Piece::AddBack() const {
  // Searched for from object_, since the head lies outside the row that body_ points to. Only a
  // Piece with a "Head" below it, such as a Page, can take a back tile.
  const Piece head = *object_->FindChild("Head");
  const Words back{"Back", "Назад", "Atrás", "Zurück", "Takaisin"};
  return head.Tile(object_->Name() + "Back", back, icons::kBack, At(kMiddleRight, {kTouch + 12, kTouch})).Key("escape");
}

Piece Piece::BackHides() const {
  // Returns the page and not the new tile, so the chain goes on with the page.
  AddBack().Hides(*this);
  return *this;
}

Piece Piece::Label(std::string_view name, Words words, Place place, float size, Vec2 align) const {
  const Piece label = Area(name, place);
  Text& text = label->Add<Text>();
  SetWords(text, words);
  text.SetColour(kInk);
  text.Size = size;
  text.Align = align;
  text.HasShadow = true;
  return label;
}

Piece Piece::Heading(Words words, Place place) const {
  return Label("Heading", words, place, kHeadingType).Bold().Coloured(kAmber);
}

Piece Piece::Paragraph(std::string_view name, Words words, Place place, float size) const {
  return Label(name, words, place, size, kTopLeft);
}

Piece Piece::Typed(std::string_view name, Words words, Place place, float size) const {
  const Piece typed = Shadowless(Paragraph(name, words, place, size)).Coloured(kPaperInk);
  typed.As<Text>().Font = Typeface::kTypewriter;
  return typed;
}

Piece Piece::Readout(std::string_view name, Words words, Place place) const {
  return Label(name, words, place, 21).Plated();
}

Piece Piece::Plated(float opacity) const {
  // The plate goes on the piece's own object. A Readout thus has a Text and an Image, and
  // Coloured, which tries the Text first, leaves its plate alone.
  Image& plate = object_->Add<Image>();
  plate.SetColour(kPanel.WithAlpha(kPanel.A * opacity));
  plate.Rounding = kRounding;
  return *this;
}

Piece Piece::Tile(std::string_view name, Words caption, const Picture& icon, Place place) const {
  const Piece tile = Pressable(Block(name, kPanel, place, kRounding + 3));
  const bool is_trigger = place.Docked == kTrigger.Docked && place.Order == kTrigger.Order;
  // Edged sets the border to 1.25 each time, so the trigger's thicker one has to follow it.
  if (is_trigger) Edged(tile, kAmber).As<Image>().Border = 2;
  const float icon_share = caption.English.empty() ? 1 : 0.66f;
  tile.Icon("Icon", icon, Span(kTopLeft, {1, icon_share}, caption.English.empty() ? 16 : 7),
            is_trigger ? kAmber : kInk);
  const float height = place.OffsetMax.y - place.OffsetMin.y;
  // Without an English caption the icon gets the whole tile and no "Caption" child is made.
  // LitWhile looks for that child, so it needs a captioned tile.
  if (caption.English.empty()) return tile;
  const Place strip = Span({0, 0.57f}, kBottomRight, 2);
  Shadowless(tile.Label("Caption", caption, strip, height > kTouch + 12 ? 21 : 17).Bold()).As<Text>().SmallestShare =
      0.65f;
  return tile;
}

Piece Piece::Button(std::string_view name, Words caption, Place place) const {
  const Piece button = Clicking(Pressable(Block(name, kButtonFace, place, kRounding)));
  if (!caption.English.empty()) Shadowless(button.Label("Caption", caption, Inset(10, 4, 10, 4), 27).Bold());
  return button;
}

Piece Piece::Button(std::string_view name, Words caption, const Picture& icon, Place place) const {
  const Piece button = Clicking(Pressable(Block(name, kButtonFace, place, kRounding)));
  // The icon covers 16 to 56 from the left, and the caption starts at 70.
  button.Icon("Icon", icon, At(kMiddleLeft, {40, 40}, {16, 0}));
  Shadowless(button.Label("Caption", caption, Inset(70, 4, 10, 4), 27, kMiddleLeft).Bold());
  return button;
}

Piece Piece::Stepper(std::string_view name, Words caption, Action down, Action up, Place place) const {
  const Piece stepper = Block(name, kInk.WithAlpha(0.06f), place, kRounding);
  const Place middle = Inset(kTouch + 6, 0, kTouch + 6, 0);
  const Piece texts = stepper.Area("Texts", middle);
  const std::string prefix(name);
  // The names matter: GreyEnds finds the two tiles as the stepper's name with "Down" and "Up"
  // added.
  texts.Label(prefix + "Value", {}, Span({0, 0.42f}, kBottomRight, 2), 29).Bold().Coloured(kAmber);
  texts.Label("Caption", caption, Span(kTopLeft, {1, 0.48f}, 2), 21);
  const Vec2 size{kTouch, kTouch};
  stepper.Tile(prefix + "Down", {}, icons::kMinus, At(kMiddleLeft, size)).Coloured(kButtonFace).Click(std::move(down));
  stepper.Tile(prefix + "Up", {}, icons::kPlus, At(kMiddleRight, size)).Coloured(kButtonFace).Click(std::move(up));
  return stepper;
}

Piece Piece::Bar(std::string_view name, Place place, Colour fill, Colour track) const {
  const Piece bar = Area(name, place);
  Slider& slider = bar->Add<Slider>();
  slider.FillColour = fill;
  slider.TrackColour = track;
  return bar;
}

Piece Piece::Lever(std::string_view name, Place place) const {
  const Piece lever = Bar(name, place, kAmber, kLeverTrack);
  // Measured as if the parent were a whole reference screen. Taller than wide means upright, and a
  // square lever lies level.
  const Vec2 size = place.Within({{0, 0}, Canvas::kReferenceSize}, 1).Size();
  lever.As<Slider>().Draggable = true;
  lever.As<Slider>().Upright = size.y > size.x;
  return lever;
}

Piece Piece::Thumbstick(Hand hand) const {
  constexpr float kSize = 184;
  const bool left = hand == Hand::kLeft;
  const Place place = At(left ? kBottomLeft : kBottomRight, {kSize, kSize}, {24, 20});
  const Piece stick = Edged(Block(left ? "LeftStick" : "RightStick", kPanel.WithAlpha(0.3f), place, kSize));
  stick->Add<Stick>(hand).KnobColour = kInk.WithAlpha(0.7f);
  stick.Icon("Marks", icons::kStickMarks, Inset(8), kInk.WithAlpha(0.6f));
  return stick;
}

Piece Piece::Icon(std::string_view name, const Picture& picture, Place place, Colour colour) const {
  const Piece icon = Block(name, colour, place);
  icon.As<Image>().Kind = Image::Form::kPicture;
  // Only the address is kept, so the picture has to outlive the piece; a temporary would leave it
  // dangling.
  icon.As<Image>().Picture = &picture;
  return icon;
}

Piece Piece::Figure(std::string_view name, const Model& model, Place place) const {
  const Piece figure = Block(name, {}, place);
  figure.As<Image>().Kind = Image::Form::kModel;
  figure.As<Image>().Figure = &model;
  return figure;
}

Piece Piece::Block(std::string_view name, Colour colour, Place place, float rounding) const {
  const Piece block = Area(name, place);
  Image& image = block->Add<Image>();
  image.SetColour(colour);
  image.Rounding = rounding;
  return block;
}

Piece Piece::Overlay(std::string_view name, Image::Form kind, Colour colour, float opening) const {
  const Piece overlay = Block(name, colour);
  overlay.As<Image>().Kind = kind;
  overlay.As<Image>().Opening = opening;
  return overlay;
}

Piece Piece::AddClick(Action action) const {
  // What counts as a click depends on the component: a press of the stick, a change of the slider,
  // or else a press of the button. The names are qualified because Piece::Button hides the class.
  if (const Ref<Stick> stick = object_->Get<Stick>()) {
    stick->OnClick.Add(std::move(action));
  } else if (const Ref<Slider> slider = object_->Get<Slider>()) {
    slider->OnChange.Add(std::move(action));
  } else {
    As<motti::Button>().OnClick.Add(std::move(action));
  }
  return *this;
}

Piece Piece::Shows(Ref<Object> target) const {
  return AddClick([target] { target->Show(); });
}

Piece Piece::Hides(Ref<Object> target) const {
  return AddClick([target] { target->Hide(); });
}

Piece Piece::Toggles(Ref<Object> target) const {
  return AddClick([target] { target->SetShown(!target->IsShown()); });
}

Piece Piece::Key(std::string_view key) const {
  std::vector<std::string>& shortcuts = As<motti::Button>().Shortcuts;
  // Only the first key is printed on the piece; later ones work unseen. The check has to come
  // before the key is added.
  if (shortcuts.empty()) {
    const std::string cap = KeyCap(key);
    Shadowless(Label("Key", {cap}, At(kTopLeft, {44, 15}, {5, 2}), 12, kTopLeft)).Coloured(kFaintInk);
  }
  shortcuts.emplace_back(key);
  return *this;
}

// Space goes first, so that is the key the cap shows.
Piece Piece::FireKeys() const { return Key("space").Key(kMouseTrigger); }

Piece Piece::Hidden() const {
  object_->Hide();
  return *this;
}

Piece Piece::Disabled() const {
  As<motti::Button>().Disable();
  return *this;
}

Piece Piece::Blocking() const {
  object_->Get<Widget>()->BlocksPresses = true;
  return *this;
}

Piece Piece::Unstacked() const {
  // A Page's Stack is on its row, which is body_; object_ has none there.
  body_->Get<Stack>()->Disable();
  return *this;
}

Piece Piece::Accented() const {
  for (const Ref<Text>& text : object_->GetAllInChildren<Text>()) text->SetColour(kDarkInk);
  for (const Ref<Image>& image : object_->GetAllInChildren<Image>()) image->SetColour(kDarkInk);
  As<motti::Button>().HeldColour = kInk;
  // Comes after the loops, so the plate ends up amber whatever they did to its own Image. The held
  // colour changes as well, because a shade of amber would hardly show on amber.
  return Coloured(kAmber);
}

Piece Piece::Coloured(Colour colour) const {
  if (const Ref<Text> text = object_->Get<Text>()) {
    text->SetColour(colour);
  } else {
    As<Image>().SetColour(colour);
  }
  return *this;
}

Piece Piece::Bold() const {
  As<Text>().Font = Typeface::kBold;
  return *this;
}

}  // namespace motti::theme
