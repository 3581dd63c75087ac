// An animator holds the named floats and bools that the rules set, and has a rig pose rigid parts from them once a
// frame. It runs with or without a screen, and holds its pose while it is disabled.
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/component.h"

namespace motti {

class Animator;

// The content's knowledge of how one kind of figure moves. It touches only the joints it was given, so whatever code
// has turned or hung on them stays as it is.
class Rig {
 public:
  virtual ~Rig() = default;

  // Moves on by one frame.
  virtual void Advance(Animator& animator) = 0;
  // The animator has been switched off: a last chance to pose.
  virtual void Stopped(Animator&) {}
};

class Animator final : public Component {
 public:
  // Without a rig it only keeps its parameters.
  explicit Animator(std::unique_ptr<Rig> rig = nullptr) : rig_(std::move(rig)) {}

  // A parameter that was never set reads as 0 or false.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

  // For a reader or writer that names the same parameter every frame or step: where it was found, or how many were
  // looked at without finding it. Parameters are only ever added, so a slot stays true for its name on the one
  // animator it serves. It is small, as a figure keeps a dozen.
  struct Slot {
    static constexpr std::uint16_t kNowhere = 0xFFFF;
    std::uint16_t Index = kNowhere;
    std::uint16_t Looked = 0;
  };
  float GetFloat(std::string_view name, Slot& slot) const { return Reading(*this).GetFloat(name, slot); }
  bool GetBool(std::string_view name, Slot& slot) const { return Reading(*this).GetBool(name, slot); }
  // Reads slots, with where the values lie and how many there are looked up once: many in a row, for as long as
  // nothing is set, since reading adds no parameter.
  class Reading {
   public:
    explicit Reading(const Animator& animator)
        : animator_(animator), values_(animator.values_.data()), count_(animator.values_.size()) {}
    float GetFloat(std::string_view name, Slot& slot) const {
      if (slot.Index < count_) return values_[slot.Index];
      return slot.Looked == count_ ? 0 : animator_.Find(name, slot);
    }
    // Not zero of either sign, NaN included, told from the bits alone.
    bool GetBool(std::string_view name, Slot& slot) const {
      return (std::bit_cast<std::uint32_t>(GetFloat(name, slot)) << 1) != 0;
    }

   private:
    const Animator& animator_;
    const float* values_;
    std::size_t count_;
  };
  void SetFloat(std::string_view name, float value, Slot& slot) {
    if (slot.Index < values_.size()) {
      values_[slot.Index] = value;
    } else {
      Place(name, value, slot);
    }
  }

  // The rig raises events at set moments of a movement. One that nothing is bound to passes unnoticed.
  void Bind(std::string_view event, std::function<void()> action);
  template <auto Method, class T>
  void Bind(std::string_view event, T& component) {
    Bind(event, [target = Ref<T>(component)] {
      if (target) (target.Find()->*Method)();
    });
  }
  void Raise(std::string_view event);

 private:
  float Find(std::string_view name, Slot& slot) const;
  void Place(std::string_view name, float value, Slot& slot);
  void Frame() override;
  void SwitchedOff() override;

  std::unique_ptr<Rig> rig_;
  // The names and their values, apart: a figure reads a dozen values by their slots every frame.
  std::vector<std::string> names_;
  std::vector<float> values_;
  std::vector<std::pair<std::string, std::function<void()>>> actions_;
};

}  // namespace motti
