// Timer loops: member coroutines that wait with `co_await Seconds(2)`. Component::StartLoop runs them.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace motti {

// A wait in game time. A loop resumes at most once a frame, so Seconds(0) waits for the next one.
struct Seconds {
  explicit Seconds(float length) : Length(length) {}
  float Length;
};

class [[nodiscard]] Loop {
 public:
  struct promise_type {  // NOLINT(readability-identifier-naming): the name that coroutines require
    float Wait = 0;

    Loop get_return_object() { return Loop(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Seconds wait) {
      Wait = wait.Length;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Loop() = default;
  Loop(Loop&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Loop& operator=(Loop&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Loop() {
    if (handle_) handle_.destroy();
  }

  bool IsUnderWay() const { return handle_ && !handle_.done(); }
  // Runs up to the next wait.
  void Resume() { handle_.resume(); }
  float Wait() const { return handle_.promise().Wait; }
  // Where its state lies, to be asked for before it is resumed.
  const void* State() const { return handle_ ? handle_.address() : nullptr; }

 private:
  explicit Loop(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

}  // namespace motti
