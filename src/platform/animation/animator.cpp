#include "platform/animation/animator.h"

namespace motti {

void Animator::SetFloat(std::string_view name, float value) {
  for (auto& [known, stored] : parameters_) {
    if (known != name) continue;
    stored = value;
    return;
  }
  parameters_.emplace_back(name, value);
}

float Animator::GetFloat(std::string_view name) const {
  for (const auto& [known, stored] : parameters_) {
    if (known == name) return stored;
  }
  return 0;
}

void Animator::Bind(std::string_view event, std::function<void()> action) {
  actions_.emplace_back(event, std::move(action));
}

void Animator::Raise(std::string_view event) {
  for (const auto& [name, action] : actions_) {
    if (name == event) action();
  }
}

void Animator::Frame() {
  if (rig_) rig_->Advance(*this);
}

void Animator::SwitchedOff() {
  if (rig_) rig_->Stopped(*this);
}

}  // namespace motti
