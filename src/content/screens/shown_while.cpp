/*
 * Ties the look of objects to conditions that are asked again each frame through theme::Keep.
 * ShowWhile is the base of GroupWhile, and LitWhile that of ToggleTile, which only build the
 * object first.
 */
#include "content/screens/shown_while.h"

#include <memory>
#include <optional>

#include "content/screens/live.h"
#include "platform/ui/widgets.h"

namespace motti {

void ShowWhile(Object& target, std::function<bool()> condition) {
  // The watcher sits on the parent, because a hidden target would get no frames in which to show
  // itself again. The target must therefore have a parent.
  theme::Keep(*target.Parent(),
              [shown = Ref(target), condition = std::move(condition)] { shown->SetShown(condition()); });
}

theme::Piece GroupWhile(const theme::Piece& parent, std::string_view name, std::function<bool()> condition) {
  const theme::Piece group = parent.Group(name);
  ShowWhile(group.Self(), std::move(condition));
  return group;
}

void LitWhile(const theme::Piece& control, theme::Words caption, theme::Words caption_on, std::function<bool()> on) {
  const Ref<Image> plate = control->Get<Image>();
  const Ref<Object> icon = control->FindChild("Icon");
  const Ref<Image> picture = icon ? icon->Get<Image>() : nullptr;
  const Ref<Text> label = control->FindChild("Caption")->Get<Text>();
  // The plain edge is read here, once, so styling done after this call is lost when the light goes
  // out.
  const Colour edge = plate->BorderColour;
  const float border = plate->Border;
  // Starts empty, which equals neither true nor false, so the first run paints whichever state
  // holds.
  theme::Keep(control, [=, was_on = std::make_shared<std::optional<bool>>()] {
    const bool lit = on();
    if (*was_on == lit) return;
    *was_on = lit;
    plate->BorderColour = lit ? theme::kAmber : edge;
    plate->Border = lit ? 2.5f : border;
    if (picture) picture->SetColour(lit ? theme::kAmber : theme::kInk);
    label->SetColour(lit ? theme::kAmber : theme::kInk);
    theme::SetWords(*label, lit ? caption_on : caption);
  });
}

theme::Piece ToggleTile(const theme::Piece& parent, std::string_view name, theme::Words caption,
                        theme::Words caption_on, const ui::Picture& icon, ui::Place place, std::function<bool()> on) {
  const theme::Piece tile = parent.Tile(name, caption, icon, place);
  LitWhile(tile, caption, caption_on, std::move(on));
  return tile;
}

}  // namespace motti
