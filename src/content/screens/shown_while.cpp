#include "content/screens/shown_while.h"

#include <memory>
#include <optional>

#include "content/screens/live.h"
#include "platform/ui/widgets.h"

namespace motti {

void ShowWhile(Object& target, std::function<bool()> condition) {
  theme::Keep(*target.Parent(),
              [shown = Ref(target), condition = std::move(condition)] { shown->SetShown(condition()); });
}

theme::Piece GroupWhile(const theme::Piece& parent, std::string_view name, std::function<bool()> condition) {
  const theme::Piece group = parent.Group(name);
  ShowWhile(group.Self(), std::move(condition));
  return group;
}

theme::Piece ToggleTile(const theme::Piece& parent, std::string_view name, theme::Words caption,
                        theme::Words caption_on, const ui::Picture& icon, ui::Place place, std::function<bool()> on) {
  const theme::Piece tile = parent.Tile(name, caption, icon, place);
  Image& plate = tile.As<Image>();
  const Ref<Image> picture = tile->FindChild("Icon")->Get<Image>();
  const Ref<Text> label = tile->FindChild("Caption")->Get<Text>();
  const Colour edge = plate.BorderColour;
  const float border = plate.Border;
  theme::Keep(tile, [=, plate = Ref(plate), was_on = std::make_shared<std::optional<bool>>()] {
    const bool lit = on();
    if (*was_on == lit) return;
    *was_on = lit;
    plate->BorderColour = lit ? theme::kAmber : edge;
    plate->Border = lit ? 2.5f : border;
    picture->SetColour(lit ? theme::kAmber : theme::kInk);
    label->SetColour(lit ? theme::kAmber : theme::kInk);
    theme::SetWords(*label, lit ? caption_on : caption);
  });
  return tile;
}

}  // namespace motti
