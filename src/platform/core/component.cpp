/*
 * Keeps a component's list of timers in step with the scheduler, which holds the timers
 * themselves: a new Timer enters the list as it is constructed, and ending one only cuts it off
 * from its component.
 */
#include "platform/core/component.h"

#include "platform/core/internal/scheduler.h"
#include "platform/core/object.h"

namespace motti {
namespace {

// The timer stays booked, but with Owner null the scheduler's Fire returns before it calls
// anything.
template <class Predicate>
void EndTimersIf(std::vector<Timer*>& timers, Predicate predicate) {
  std::erase_if(timers, [&](Timer* timer) {
    if (!predicate(*timer)) return false;
    timer->Owner = nullptr;
    return true;
  });
}

}  // namespace

// Timers still booked would otherwise fire on a dead component.
Component::~Component() {
  EndTimersIf(timers_, [](const Timer&) { return true; });
}

Vec3 Component::Position() const { return object_->Position(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Scheduler::Current().Switch(*this);
}

void Component::CancelAll() {
  EndTimersIf(timers_, [](const Timer& timer) { return !timer.IsLoop(); });
}

void Component::StopAllLoops() {
  EndTimersIf(timers_, [](const Timer& timer) { return timer.IsLoop(); });
}

void Component::ScheduleCall(TimerName name, float seconds, std::function<void(Component&)> call) {
  Scheduler::Current().Wait(std::make_unique<Timer>(*this, name, std::move(call), nullptr), seconds);
}

void Component::ScheduleLoop(TimerName name, std::function<Loop(Component&)> begin) {
  // The loop begins inside this call, so it may already have finished when this returns.
  if (object_->IsActive()) Scheduler::Current().Fire(std::make_unique<Timer>(*this, name, nullptr, std::move(begin)));
}

void Component::EndTimers(TimerName name) {
  EndTimersIf(timers_, [name](const Timer& timer) { return timer.Name == name; });
}

bool Component::HasTimer(TimerName name) const {
  return std::ranges::any_of(timers_, [name](const Timer* timer) { return timer->Name == name; });
}

}  // namespace motti
