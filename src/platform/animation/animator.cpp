/*
 * Keeps parameters in two parallel lists searched by name, and passes frames to the rig and events
 * to bound actions. Slots spare repeated searches by remembering an index or how far a search got.
 */
#include "platform/animation/animator.h"

namespace motti {

void Animator::SetFloat(std::string_view name, float value) {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] != name) continue;
    values_[i] = value;
    return;
  }
  names_.emplace_back(name);
  values_.push_back(value);
}

float Animator::GetFloat(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return values_[i];
  }
  return 0;
}

float Animator::Find(std::string_view name, Slot& slot) const {
  // A 16-bit slot can't count this many names, so the search goes by name and leaves the slot
  // alone.
  if (names_.size() >= Slot::kNowhere) return GetFloat(name);
  if (slot.Looked > names_.size()) slot = {};
  // Names already looked at are skipped: with Looked at 3 and five names, 3 and 4 are compared.
  for (auto i = std::exchange(slot.Looked, static_cast<std::uint16_t>(names_.size())); i < names_.size(); ++i) {
    if (names_[i] != name) continue;
    slot.Index = i;
    return values_[i];
  }
  return 0;
}

void Animator::Place(std::string_view name, float value, Slot& slot) {
  Find(name, slot);
  // SetFloat appends a missing name past Looked, so the next search finds it there.
  if (slot.Index >= values_.size()) return SetFloat(name, value);
  values_[slot.Index] = value;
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
