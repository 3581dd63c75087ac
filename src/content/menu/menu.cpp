/*
 * Makes the controls and pictures that the pages of the start menu share. The helpers take a
 * parent piece and a member function of StartMenuControl, hang the new parts under the parent and
 * bind the buttons to that function. They mostly give back the part that shows a value, which the
 * page stores in the menu for its rules to fill.
 */
#include "content/menu/menu.h"

#include "content/figures/exhibit.h"
#include "content/screens/live.h"
#include "platform/render/kit.h"
#include "platform/render/quality.h"

namespace motti {
namespace {

using namespace theme;

// Owns the model that its image shows.
class Portrait final : public Component {
 public:
  // Captures the exhibit by value, so the builder can still run after the caller's temporary is
  // gone.
  explicit Portrait(const Exhibit& exhibit) : Look("Portrait", [=](Kit& kit) { exhibit.Build(kit, Detail::kNear); }) {}

  const Model Look;
};

}  // namespace

// Gives back the inner group, so that the caller's control lands above the hint. The height is the
// control's kTouch, a gap of 2 and the hint's 48.
Piece AddField(const Piece& page, Words hint) {
  const Piece field = page.Column(Sized(460, kTouch + 50), kTop, 2);
  const Piece control = field.Group("Control");
  field.Label("Hint", hint, Sized(460, 48), kSmallType).Coloured(kFaintInk);
  return control;
}

StartMenuControl::Stepper AddStepper(const Piece& page, std::string_view name, Words caption,
                                     void (StartMenuControl::*step)(int)) {
  const Piece stepper = page.Stepper(name, caption, Call(step, -1), Call(step, 1));
  // The buttons are found by name: "Volume" looks for "VolumeDown" and "VolumeUp". These endings
  // must match those that Piece::Stepper gives.
  return {stepper, stepper->FindChild(fmt::format("{}Down", name))->Get<Button>(),
          stepper->FindChild(fmt::format("{}Up", name))->Get<Button>()};
}

Piece AddSwitch(const Piece& page, std::string_view name, Words caption, void (StartMenuControl::*flip)()) {
  const Piece button = page.Button(name, caption, icons::kSwap, kWideButton).Click(flip);
  // Keeps the caption clear of the value: 150 wide and 18 from the edge makes 168, so 170 is left
  // free on the right.
  button.As<Text>().Self().Get<Widget>()->Place = Inset(70, 4, 170, 4);
  return button.Label(fmt::format("{}Value", name), {}, At(kMiddleRight, {150, 60}, {18, 0}), 29, kMiddleRight)
      .Bold()
      .Coloured(kAmber);
}

StartMenuControl::Stepper AddQualityStepper(const Piece& page, std::string_view name) {
  const auto stepper = AddStepper(page, name, {"Graphics", "Графика", "Gráficos", "Grafik", "Grafiikka"},
                                  &StartMenuControl::StepQualityLevel);
  // Number 2 picks the first word and 4 the last. The words are Spanish, German and Finnish.
  Echo(stepper.Display->Self(), [] { return Use<Quality>().Number() - 2; },
       {Elsewhere("Bajo", "Niedrig", "Matala"), Elsewhere("Normal", "Normal", "Tavallinen"),
        Elsewhere("Alto", "Hoch", "Korkea")});
  return stepper;
}

Piece AddInvertSwitch(const Piece& page, std::string_view name) {
  return AddSwitch(page, name, {"Controls", "Управление", "Controles", "Steuerung", "Ohjaus"},
                   &StartMenuControl::SwitchInvertedControls);
}

Piece AddQuestion(const Piece& screen, std::string_view name, Words title, Words warning, Ref<Object> asker,
                  Choice safe, Choice risky, Action act) {
  const Piece page = screen.Page(name, title, {640, 400}).Hidden();
  // Holds copies of both handles, since it runs long after this function has returned.
  const Action answer = [page, asker] {
    page->Hide();
    asker->Show();
  };
  page.Back(answer);
  page.Label("Warning", warning, Sized(580, 110), 30);
  constexpr Place kChoice = Sized(280, kTouch);
  page.Button(safe.Name, safe.Caption, safe.Icon, kChoice).Accented().Click(answer);
  // The order of the two clicks matters: `act` runs while the question still stands, then the
  // asker comes back.
  page.Button(risky.Name, risky.Caption, risky.Icon, kChoice).Click(std::move(act)).Click(answer);
  return page;
}

Words NameOf(Side side) {
  if (side == Side::kFinnish) return {"Finland", "Финляндия", "Finlandia", "Finnland", "Suomi"};
  return {"Soviet Union", "СССР", "Unión Soviética", "Sowjetunion", "Neuvostoliitto"};
}

// Chooses between pointers, so the reference is to the icon itself and not to a temporary.
const Picture& FlagOf(Side side) { return *BySide(side, &icons::kFinnishFlag, &icons::kSovietFlag); }

Colour ColourOf(Side side) { return BySide(side, kFinnishBlue, kSovietRed); }

Piece AddPortrait(const Piece& parent, Place place, const std::function<void(Object&)>& build) {
  Object& sitter = NewObject("Sitter");
  sitter.Hide();
  build(sitter);
  const Model& look = parent->Add<Portrait>(Exhibit(sitter)).Look;
  sitter.Destroy();
  return parent.Figure("Portrait", look, std::move(place));
}

}  // namespace motti
