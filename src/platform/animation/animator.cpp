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

float Animator::Find(std::string_view name, Slot& slot) const {
  if (std::exchange(slot.Of, this) != this) slot = {this};
  for (std::uint32_t i = std::exchange(slot.Looked, static_cast<std::uint32_t>(parameters_.size()));
       i < parameters_.size(); ++i) {
    if (parameters_[i].first != name) continue;
    slot.Index = i;
    return parameters_[i].second;
  }
  return 0;
}

void Animator::Place(std::string_view name, Slot& slot) {
  Find(name, slot);
  if (slot.Index != Slot::kNowhere) return;
  slot.Index = static_cast<std::uint32_t>(parameters_.size());
  parameters_.emplace_back(name, 0.0f);
  slot.Looked = static_cast<std::uint32_t>(parameters_.size());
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
