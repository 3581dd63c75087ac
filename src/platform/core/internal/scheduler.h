// Runs the components' hooks and timers in a fixed order, and is the net under all of them: whatever one throws is
// logged and counted, and the game goes on.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/world.h"

namespace motti {

// A delayed call or a loop. The scheduler owns it; its component can only end it.
struct Timer {
  Timer(Component& owner, const void* name, std::function<void(Component&)> call,
        std::function<Loop(Component&)> begin);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { End(); }

  bool IsLoop() const { return Begin != nullptr; }
  void End();

  Component* Owner;  // null once ended
  const void* Name;
  std::function<void(Component&)> Call;
  std::function<Loop(Component&)> Begin;
  Loop Running;
};

class Scheduler {
 public:
  static Scheduler& Current() { return *World::Current().scheduler_; }

  // The life of a component.
  void Enrol(Component& component);
  void Build(const std::function<void()>& make);
  // Brings components in line with their flags: every Created that is due, then every SwitchedOn and SwitchedOff.
  void Switch(std::span<Component* const> components);
  void Switch(Component& component);
  void StartWaiting();
  void Dismiss(std::span<Component* const> components);

  // Step or Frame.
  void RunRound(Hook hook);
  // Calls a contact hook on those of the object's running components that override it.
  template <class Call>
  void Deliver(Object& object, Hook hook, const char* name, Call call) {
    if (!object.AnyOverrides(hook)) return;
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
      Component& component = *object.Components()[i];
      if (!component.Overrides(hook) || !component.running_) continue;
      if (!component.started_) Start(component);
      Guard(component, name, [&] { call(component); });
    }
  }

  void Wait(std::unique_ptr<Timer> timer, float seconds);
  void Fire(std::unique_ptr<Timer> timer);
  void RunTimers();

  void CountFault(std::string_view where, const std::exception& error);
  int FaultCount() const { return faults_; }

 private:
  struct Round {
    std::vector<Component*> Members;  // in order of making
    std::vector<Component*> Joining;
    std::vector<Component*> Leaving;  // switched off while listed, perhaps on again since
  };
  struct Appointment {
    double Due;
    std::uint64_t Serial;
    std::unique_ptr<Timer> What;
  };

  template <class Action>
  bool Guard(Component& component, const char* hook, Action action) {
    try {
      action();
      return true;
    } catch (const std::exception& error) {
      CountFault(component, hook, error);
      return false;
    }
  }
  void CountFault(const Component& component, const char* hook, const std::exception& error);
  void Start(Component& component);
  void Join(Component& component);
  void Tidy(Hook hook);

  std::array<Round, 2> rounds_;  // by Hook
  std::vector<Component*> unbuilt_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Appointment> appointments_;  // a heap, the soonest on top
  std::uint64_t next_serial_ = 0;
  int build_depth_ = 0;
  int faults_ = 0;
};

}  // namespace motti
