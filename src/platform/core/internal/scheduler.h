// Runs the components' hooks and timers in a fixed order, and is the net under all of them: whatever one throws is
// logged and counted, and the game goes on.
#pragma once

#include <array>
#include <cstdint>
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
    std::int64_t Pass;  // the frame whose pass takes it
    std::unique_ptr<Timer> What;
  };
  // A wait worked out: from then, for that long, the pass that takes it.
  struct WorkedWait {
    double Now = 0;
    float Seconds = 0;
    std::int64_t NextPass = -1;
    double Due = 0;
    std::int64_t Pass = 0;
  };
  struct DueTime {
    double Due;
    std::size_t Count;  // of those due then; in the dealing, where the next of them goes
  };
  // Timers that follow one another in a pass's list and are due at the same time.
  struct Run {
    std::uint32_t First;
    std::uint32_t Length;
    std::uint32_t Time;  // which of the pass's due times
  };
  // The passes of the frames ahead, each with what it will take, in no order. Most timers wait less than this.
  static constexpr std::int64_t kPassesAhead = 256;
  // Beyond this many times in one pass, its timers are sorted rather than dealt out by time.
  static constexpr std::size_t kMostTimesDealt = 32;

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
  template <Hook kHook>
  void RunMembers(std::span<Component* const> members);
  // Wait's work, built into the loops' firing; working out a wait unlike the last one lies apart.
  [[gnu::always_inline]] inline void Rebook(std::unique_ptr<Timer>&& timer, float seconds);
  [[gnu::noinline]] void WorkOut(double now, float wait);
  [[gnu::always_inline]] inline void Book(Appointment&& appointment);
  [[gnu::noinline]] void BookLater(Appointment&& appointment);
  // The order in which to take them, by their due times and then by their waits: sorted in place, or dealt out by time.
  const std::vector<std::uint32_t>& Order(std::vector<Appointment>& due);

  std::array<Round, 2> rounds_;  // by Hook
  std::vector<Component*> unbuilt_;
  std::vector<Ref<Component>> unstarted_;
  std::array<std::vector<Appointment>, kPassesAhead> passes_;  // by frame, round the wheel
  std::vector<Appointment> later_;                             // due beyond the wheel: a heap, the soonest on top
  std::vector<Appointment> taken_;                             // the pass under way, kept for its room
  std::vector<std::uint32_t> order_;                           // its order
  std::vector<DueTime> times_;                                 // at which the pass being ordered is due
  std::vector<Run> runs_;                                      // of its timers due at the same time, in order
  std::int64_t next_pass_ = 0;  // the first frame whose pass has not taken its timers yet
  WorkedWait last_wait_;
  std::uint64_t next_serial_ = 0;
  int build_depth_ = 0;
  int faults_ = 0;
};

}  // namespace motti
