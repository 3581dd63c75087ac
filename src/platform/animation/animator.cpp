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
  if (parameters_.size() >= Slot::kNowhere) return GetFloat(name);
  if (slot.Looked > parameters_.size()) slot = {};
  for (auto i = std::exchange(slot.Looked, static_cast<std::uint16_t>(parameters_.size())); i < parameters_.size();
       ++i) {
    if (parameters_[i].first != name) continue;
    slot.Index = i;
    return parameters_[i].second;
  }
  return 0;
}

void Animator::Place(std::string_view name, float value, Slot& slot) {
  Find(name, slot);
  if (slot.Index >= parameters_.size()) return SetFloat(name, value);
  parameters_[slot.Index].second = value;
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
