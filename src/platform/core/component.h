// A component is one behaviour of an object. It overrides the hooks it needs, and may run timer loops and delayed
// calls, which are named by member function.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/core/loop.h"
#include "platform/core/maths.h"
#include "platform/core/ref.h"

namespace motti {

class Object;
class Scheduler;
struct Timer;

// The beginning of a touch between two solid colliders, as one of the two sees it.
struct Contact {
  Object& Other;       // the other collider's own object
  Object& OtherBody;   // the object of that collider's body, or Other when it has none
  Vec3 Point;          // in the world
  Vec3 Normal;         // points away from the other
  Vec3 OwnVelocity;    // from before the impact
  Vec3 OtherVelocity;  // from before the impact
};

// The hooks that are only visited on components that override them.
enum class Hook : std::uint8_t { kStep, kFrame, kHit, kEntered, kLeft, kMoved, kRegrouped };

class Component : public Referable {
 public:
  Component() = default;
  virtual ~Component();

  Object& Self() const { return *object_; }
  Vec3 Position() const;

  // Disabling stops the hooks, but neither loops nor delayed calls.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  void Enable() { SetEnabled(true); }
  void Disable() { SetEnabled(false); }
  // Enabled, and on an active object.
  bool IsRunning() const { return running_; }

  // Calls Method once, in a later pass. Calls of one name stack, and run even if the object is hidden meanwhile.
  template <auto Method, class... Arguments>
  void CallAfter(float seconds, Arguments... arguments) {
    ScheduleCall(NameOf<Method>(), seconds, Bind<Method>(arguments...));
  }
  template <auto Method>
  void Cancel() {
    EndTimers(NameOf<Method>());
  }
  void CancelAll();

  // Runs the loop up to its first wait. Loops of one name stack. Hiding the object ends them all, and a hidden object
  // starts none.
  template <auto Method, class... Arguments>
  void StartLoop(Arguments... arguments) {
    ScheduleLoop(NameOf<Method>(), Bind<Method>(arguments...));
  }
  // A loop that stops itself finishes its pass.
  template <auto Method>
  void StopLoop() {
    EndTimers(NameOf<Method>());
  }
  template <auto Method>
  void RestartLoop() {
    StopLoop<Method>();
    StartLoop<Method>();
  }
  void StopAllLoops();

  // Whether a call of that name is waiting, or a loop of that name is running.
  template <auto Method>
  bool IsPending() const {
    return HasTimer(NameOf<Method>());
  }

  // Once, as soon as the object is first active, even if this component is disabled.
  virtual void Created() {}
  // Every time it, or its object, is switched on or off.
  virtual void SwitchedOn() {}
  virtual void SwitchedOff() {}
  // Once, before its first step or frame, and after whoever spawned it has set its fields.
  virtual void Started() {}
  // 50 times a second, before that step's physics.
  virtual void Step() {}
  // 30 times a second.
  virtual void Frame() {}
  // On the collider's object and on its body's object, after the step.
  virtual void Hit(const Contact&) {}
  // On a trigger's object with the visitor's, and on the visitor's with the trigger's.
  virtual void Entered(Object&) {}
  virtual void Left(Object&) {}
  // A finger met this object's collider, and no widget.
  virtual void Pressed() {}
  // Once, when its object is destroyed or its scene ends, while references to it still hold.
  virtual void Removed() {}

  // For the engine's own parts, which must only take note: the world pose has changed since it was last read; the
  // layer, or the parent of this object or of one above it, has changed.
  virtual void Moved() {}
  virtual void Regrouped() {}

  bool Overrides(Hook hook) const { return hooks_ >> static_cast<int>(hook) & 1; }

 private:
  friend class Object;
  friend class Scheduler;
  friend struct Timer;

  using TimerName = const void*;
  template <auto Method>
  static TimerName NameOf() {
    static char name;
    return &name;
  }

  template <class Result, class Class, class... Parameters>
  static Class& Owner(Result (Class::*)(Parameters...), Component& component) {
    return static_cast<Class&>(component);
  }
  // Without arguments this is a plain function pointer, which is much cheaper to compile.
  template <auto Method, class... Arguments>
  static auto Bind(Arguments... arguments) {
    if constexpr (sizeof...(Arguments) == 0) {
      return +[](Component& self) { return (Owner(Method, self).*Method)(); };
    } else {
      return [=](Component& self) { return (Owner(Method, self).*Method)(arguments...); };
    }
  }

  void ScheduleCall(TimerName name, float seconds, std::function<void(Component&)> call);
  void ScheduleLoop(TimerName name, std::function<Loop(Component&)> begin);
  void EndTimers(TimerName name);
  bool HasTimer(TimerName name) const;

  Object* object_ = nullptr;
  std::vector<Timer*> timers_;
  std::uint64_t serial_ = 0;  // the order of making, which is the order within a phase
  std::uint8_t hooks_ = 0;
  std::uint8_t listed_ = 0;  // the scheduler's rounds that hold it, by Hook
  bool enabled_ = true;
  bool built_ = false;  // its template or scene is complete
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
};

// A component that the others reach through `Instance`, which is set as soon as it is added to an object.
template <class T>
class Singleton : public Component {
 public:
  static inline Ref<T> Instance;
};

// The hooks that T overrides, as bits. An override may be private, and then fails the test just as well.
template <class T>
constexpr std::uint8_t HooksOf() {
#define MOTTI_HOOK_BIT(Name)                                                               \
  (!requires { requires std::is_same_v<decltype(&T::Name), decltype(&Component::Name)>; }) \
      << static_cast<int>(Hook::k##Name)
  return MOTTI_HOOK_BIT(Step) | MOTTI_HOOK_BIT(Frame) | MOTTI_HOOK_BIT(Hit) | MOTTI_HOOK_BIT(Entered) |
         MOTTI_HOOK_BIT(Left) | MOTTI_HOOK_BIT(Moved) | MOTTI_HOOK_BIT(Regrouped);
#undef MOTTI_HOOK_BIT
}

}  // namespace motti
