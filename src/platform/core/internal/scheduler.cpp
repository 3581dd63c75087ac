#include "platform/core/internal/scheduler.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <numeric>

#include "platform/core/log.h"

namespace motti {
namespace {

constexpr int kMostFaultsLogged = 50;
// A wait of 0.1f is a hair more than three frames, and must not take four.
constexpr double kTimeSlack = 1e-4;
// Far beyond any wait, and within what a frame's count can hold.
constexpr double kFurthestGuess = 1e15;
constexpr std::array kRoundHooks{Hook::kStep, Hook::kFrame};
// Of the cache, and how many of a component's lines a round asks for ahead of its hook.
constexpr int kLine = 64;
constexpr int kLinesAhead = 4;

constexpr std::uint8_t BitOf(Hook hook) { return 1 << static_cast<int>(hook); }

constexpr auto kLater = [](const auto& a, const auto& b) {
  return std::tie(a.Due, a.Serial) > std::tie(b.Due, b.Serial);
};
constexpr auto kEarlier = [](const auto& a, const auto& b) { return kLater(b, a); };

std::string TypeName(const Component& component) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : typeid(component).name();
}

}  // namespace

Timer::Timer(Component& owner, const void* name, std::function<void(Component&)> call,
             std::function<Loop(Component&)> begin)
    : Owner(&owner), Name(name), Call(std::move(call)), Begin(std::move(begin)) {
  owner.timers_.push_back(this);
}

void Timer::End() {
  if (Owner) std::erase(std::exchange(Owner, nullptr)->timers_, this);
}

void Scheduler::Enrol(Component& component) {
  component.serial_ = next_serial_++;
  Build([&] { unbuilt_.push_back(&component); });
}

void Scheduler::Build(const std::function<void()>& make) {
  const auto finish = [this] {
    if (--build_depth_ > 0) return;
    const std::vector<Component*> built = std::exchange(unbuilt_, {});
    for (Component* component : built) component->built_ = true;
    Switch(built);
  };
  ++build_depth_;
  try {
    make();
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

void Scheduler::Switch(std::span<Component* const> components) {
  for (Component* component : components) {
    if (!component->built_ || component->created_ || !component->Self().IsActive()) continue;
    component->created_ = true;
    Guard(*component, "Created", [&] { component->Created(); });
  }
  for (Component* component : components) Switch(*component);
}

void Scheduler::Switch(Component& component) {
  const bool running = component.created_ && component.enabled_ && component.Self().IsActive();
  if (std::exchange(component.running_, running) == running) return;
  if (!running) {
    for (Hook hook : kRoundHooks) {
      if (component.listed_ & BitOf(hook)) rounds_[static_cast<int>(hook)].Leaving.push_back(&component);
    }
    Guard(component, "SwitchedOff", [&] { component.SwitchedOff(); });
    return;
  }
  if (!component.started_) unstarted_.push_back(component);
  Join(component);
  Guard(component, "SwitchedOn", [&] { component.SwitchedOn(); });
}

void Scheduler::StartWaiting() {
  while (!unstarted_.empty()) {
    std::vector<Component*> batch;
    for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
      if (component) batch.push_back(&*component);
    }
    std::ranges::sort(batch, {}, &Component::serial_);
    for (Component* component : batch) Start(*component);
  }
}

void Scheduler::Start(Component& component) {
  if (!component.running_ || std::exchange(component.started_, true)) return;
  Guard(component, "Started", [&] { component.Started(); });
}

void Scheduler::Dismiss(std::span<Component* const> components) {
  for (Component* component : components) {
    // A branch may be doomed along with its parent, and so be named twice.
    if (std::exchange(component->created_, false)) Guard(*component, "Removed", [&] { component->Removed(); });
  }
  for (Hook hook : kRoundHooks) Tidy(hook);
}

void Scheduler::Join(Component& component) {
  for (Hook hook : kRoundHooks) {
    if (!component.Overrides(hook) || component.listed_ & BitOf(hook)) continue;
    component.listed_ |= BitOf(hook);
    rounds_[static_cast<int>(hook)].Joining.push_back(&component);
  }
}

// Only a component switched off since the last tidying can have stopped, so the others are not looked at: the round's
// list is long, and its components lie all over the heap.
void Scheduler::Tidy(Hook hook) {
  auto& [members, joining, leaving] = rounds_[static_cast<int>(hook)];
  if (!joining.empty()) {
    std::ranges::sort(joining, {}, &Component::serial_);
    const auto newcomers = members.insert(members.end(), joining.begin(), joining.end());
    std::ranges::inplace_merge(members, newcomers, {}, &Component::serial_);
    joining.clear();
  }
  if (leaving.empty()) return;
  std::ranges::sort(leaving);
  std::erase_if(members, [hook, &leaving](Component* component) {
    if (!std::ranges::binary_search(leaving, component) || component->running_) return false;
    component->listed_ &= ~BitOf(hook);
    return true;
  });
  leaving.clear();
}

void Scheduler::RunRound(Hook hook) {
  StartWaiting();
  Tidy(hook);
  if (hook == Hook::kStep) {
    RunMembers<Hook::kStep>(rounds_[static_cast<int>(hook)].Members);
  } else {
    RunMembers<Hook::kFrame>(rounds_[static_cast<int>(hook)].Members);
  }
  StartWaiting();
}

// The members lie all over the heap, and each hook first reads its component and then that component's object: both
// are asked for a member or two ahead, so that they are on their way while the hooks before them run. A hook's own
// fields reach past the first line of its component. No hook changes the list itself: those who join or leave wait for
// the next tidying, which no round's hook brings about.
template <Hook kHook>
void Scheduler::RunMembers(std::span<Component* const> members) {
  const std::size_t count = members.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i + 2 < count) {
      const char* ahead = reinterpret_cast<const char*>(members[i + 2]);
      for (int line = 0; line < kLinesAhead; ++line) __builtin_prefetch(ahead + line * kLine);
    }
    if (i + 1 < count) __builtin_prefetch(members[i + 1]->object_);
    Component* component = members[i];
    if (!component->running_) continue;
    if (!component->started_) {
      Start(*component);
      if (!component->running_) continue;  // its start switched it off
    }
    if constexpr (kHook == Hook::kStep) {
      Guard(*component, "Step", [&] { component->Step(); });
    } else {
      Guard(*component, "Frame", [&] { component->Frame(); });
    }
  }
}

// Nearly every timer is booked on the wheel: the heap's work lies apart, so that the wheel's takes few registers and
// can be built into its callers. No pass is before the first, so a pass's place on the wheel is its plain remainder.
void Scheduler::Book(Appointment&& appointment) {
  if (appointment.Pass - next_pass_ >= kPassesAhead) return BookLater(std::move(appointment));
  passes_[static_cast<std::uint64_t>(appointment.Pass) % kPassesAhead].push_back(std::move(appointment));
}

// A timer is taken by the first pass that finds it due, and never by the pass under way: the first frame from the next
// pass on whose time, with the slack, reaches its due time.
// Most loops wait a frame, one after another: what the last wait worked out serves the next that is alike.
void Scheduler::Rebook(std::unique_ptr<Timer>&& timer, float seconds) {
  const double now = World::Current().Time();
  const float wait = seconds > 0 ? seconds : 0;
  if (now != last_wait_.Now || wait != last_wait_.Seconds || next_pass_ != last_wait_.NextPass) WorkOut(now, wait);
  Book({last_wait_.Due, next_serial_++, last_wait_.Pass, std::move(timer)});
}

void Scheduler::WorkOut(double now, float wait) {
  const double due = now + wait;
  // A first guess, which the loops below make exact whatever it was.
  const double nearest = std::min((due - kTimeSlack) * kFramesPerSecond + 0.5, kFurthestGuess);
  std::int64_t pass = std::max(next_pass_, static_cast<std::int64_t>(nearest));
  while (pass > next_pass_ && due <= World::TimeOf(pass - 1) + kTimeSlack) --pass;
  while (due > World::TimeOf(pass) + kTimeSlack) ++pass;
  last_wait_ = {now, wait, next_pass_, due, pass};
}

void Scheduler::Wait(std::unique_ptr<Timer> timer, float seconds) { Rebook(std::move(timer), seconds); }

void Scheduler::BookLater(Appointment&& appointment) {
  later_.push_back(std::move(appointment));
  std::ranges::push_heap(later_, kLater);
}

void Scheduler::Fire(std::unique_ptr<Timer> timer) {
  if (!timer->Owner) return;
  Component& owner = *timer->Owner;
  if (!timer->IsLoop()) {
    timer->End();
    Guard(owner, "a delayed call", [&] { timer->Call(owner); });
    return;
  }

  const bool sound = Guard(owner, "a loop", [&] {
    if (!timer->Running.IsUnderWay()) timer->Running = timer->Begin(owner);
    timer->Running.Resume();
  });
  if (!timer->Owner) return;
  if (!sound) {
    timer->Running = {};
    Wait(std::move(timer), kFrameTime);
  } else if (timer->Running.IsUnderWay()) {
    Rebook(std::move(timer), std::max(kFrameTime, timer->Running.Wait()));
  }
}

void Scheduler::RunTimers() {
  // What is due is taken out first, so that nothing scheduled from here runs in the same pass. It runs in the order of
  // the due times, and of the waits where they are the same.
  std::vector<Appointment> due = std::exchange(taken_, {});
  const std::int64_t frame = World::Current().FrameCount();
  for (std::int64_t pass = next_pass_; pass <= std::min(frame, next_pass_ + kPassesAhead - 1); ++pass) {
    std::vector<Appointment>& booked = passes_[pass % kPassesAhead];
    if (due.empty()) {
      due.swap(booked);
    } else {
      std::ranges::move(booked, std::back_inserter(due));
      booked.clear();
    }
  }
  next_pass_ = std::max(next_pass_, frame + 1);
  while (!later_.empty() && later_.front().Pass - next_pass_ < kPassesAhead) {
    std::ranges::pop_heap(later_, kLater);
    Appointment appointment = std::move(later_.back());
    later_.pop_back();
    if (appointment.Pass < next_pass_) {
      due.push_back(std::move(appointment));
    } else {
      Book(std::move(appointment));
    }
  }
  // Nothing a timer does orders another pass while this one runs.
  const std::span<const std::uint32_t> order = Order(due);
  // The timers lie all over the heap, and so do their owners and loops: each is asked for a timer or two ahead.
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (i + 2 < order.size()) __builtin_prefetch(due[order[i + 2]].What.get());
    if (i + 1 < order.size()) {
      const Timer& next = *due[order[i + 1]].What;
      __builtin_prefetch(next.Owner);
      if (const void* state = next.Running.State()) __builtin_prefetch(state);
    }
    Fire(std::move(due[order[i]].What));
  }
  due.clear();
  taken_ = std::move(due);
  StartWaiting();
}

// A pass takes a thousand timers in a battle, booked in the order of waiting and due at a dozen times or so, in long
// runs of the same time: dealing the runs out by time keeps that order among those due together, as the sort would,
// and spares it some ten comparisons and moves of each. Where they were not booked in order (a pass taken late, or
// timers from beyond the wheel), or are due at many times, they are sorted.
const std::vector<std::uint32_t>& Scheduler::Order(std::vector<Appointment>& due) {
  order_.resize(due.size());
  const auto sorted = [&]() -> const std::vector<std::uint32_t>& {
    std::ranges::sort(due, kEarlier);
    std::iota(order_.begin(), order_.end(), 0);
    return order_;
  };
  times_.clear();
  runs_.clear();
  for (std::size_t i = 0; i < due.size(); ++i) {
    if (i > 0 && due[i].Serial < due[i - 1].Serial) return sorted();
    const double time = due[i].Due;
    if (!runs_.empty() && times_[runs_.back().Time].Due == time) {
      ++runs_.back().Length;
      continue;
    }
    const std::size_t known = std::ranges::find(times_, time, &DueTime::Due) - times_.begin();
    if (known == times_.size()) {
      if (times_.size() == kMostTimesDealt) return sorted();
      times_.push_back({time, 0});
    }
    runs_.push_back({static_cast<std::uint32_t>(i), 1, static_cast<std::uint32_t>(known)});
  }
  for (const Run& run : runs_) times_[run.Time].Count += run.Length;
  // Where the first of each time goes, the times taken from the soonest.
  std::array<std::uint8_t, kMostTimesDealt> soonest{};
  const auto ranked = std::span(soonest).first(times_.size());
  std::iota(ranked.begin(), ranked.end(), std::uint8_t{0});
  std::ranges::sort(ranked, {}, [this](std::uint8_t time) { return times_[time].Due; });
  std::size_t place = 0;
  for (const std::uint8_t time : ranked) place += std::exchange(times_[time].Count, place);
  for (const Run& run : runs_) {
    std::size_t& next = times_[run.Time].Count;
    std::iota(order_.begin() + static_cast<std::ptrdiff_t>(next),
              order_.begin() + static_cast<std::ptrdiff_t>(next + run.Length), run.First);
    next += run.Length;
  }
  return order_;
}

void Scheduler::CountFault(std::string_view where, const std::exception& error) {
  if (++faults_ <= kMostFaultsLogged) Log(fmt::format("fault at {:.2f} s in {}: {}", Now(), where, error.what()));
}

void Scheduler::CountFault(const Component& component, const char* hook, const std::exception& error) {
  CountFault(fmt::format("{} of {} on \"{}\"", hook, TypeName(component), component.Self().Name()), error);
}

}  // namespace motti
