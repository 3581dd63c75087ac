/*
 * Holds the behaviour of the widgets that takes more than a line: scale, wording, presses and
 * changes of value. State is updated before the actions run, so they see the new one.
 */
#include "platform/ui/widgets.h"

#include "platform/core/world.h"
#include "platform/input/display.h"
#include "platform/input/input.h"

namespace motti {

void ui::Actions::Run(const Object& owner) const {
  // A copy, because an action may add another.
  for (const Action& action : std::vector(actions_)) World::Current().Guard(owner.Name(), action);
}

Canvas::Canvas() { Use<Input>(); }

// A screen of 1920 by 1080 gives scales of about 1.78 and 1.5, and kFit takes 1.5.
float Canvas::PixelsPerUnit() const {
  const Vec2 scales = Use<Display>().Size / kReferenceSize;
  if (Match == Scaling::kFit) return std::min(scales.x, scales.y);
  return Match == Scaling::kMatchWidth ? scales.x : scales.y;
}

const std::string& Text::GetText() const {
  if (wordings_.size() == 1) return FirstWording();
  const std::size_t language = Use<Display>().Language();
  return language < wordings_.size() && !wordings_[language].empty() ? wordings_[language] : FirstWording();
}

void Text::SetWordings(std::vector<std::string> wordings) {
  wordings_ = std::move(wordings);
  // FirstWording needs at least one entry.
  if (wordings_.empty()) wordings_.emplace_back();
}

void Button::Press() {
  if (++holders_ == 1) OnPress.Run(Self());
}

void Button::Release(bool clicks) {
  if (--holders_ > 0) return;
  // Read before OnRelease, whose actions may change it.
  clicks = clicks && IsRunning();
  OnRelease.Run(Self());
  if (clicks) OnClick.Run(Self());
}

void Slider::SetValue(float value) {
  value = Clamp(value, Min, Max);
  // NaN equals nothing, so the comparison alone would let it through.
  if (std::isnan(value) || value == value_) return;
  value_ = value;
  OnChange.Run(Self());
}

}  // namespace motti
