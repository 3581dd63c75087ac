// Checked handles. Every object and component holds a numbered seat for as long as it lives; a handle remembers the
// seat and its turn, so it needs no destructor and works on a type that is only declared.
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>

namespace motti {

// Something that a Ref can point at.
class Referable {
 public:
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 protected:
  Referable();
  ~Referable();

 private:
  template <class T>
  friend class Ref;

  struct Ticket {
    std::uint32_t Seat = 0;
    std::uint32_t Turn = 0;  // 0 is never given out
    // Both words in one comparison: the rules search long lists of handles for one.
    friend bool operator==(Ticket a, Ticket b) {
      return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    }
  };

  static bool Holds(Ticket ticket) { return ticket.Turn != 0 && turns_[ticket.Seat] == ticket.Turn; }
  [[noreturn]] static void RaiseEmpty(const char* signature);

  static inline const std::uint32_t* turns_ = nullptr;
  Ticket ticket_;
};

// Reads as empty once its target is destroyed, and using it then is a fault. It still equals its copies, so it can be
// found in, and removed from, a list.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T& target) : target_(&target), ticket_(static_cast<const Referable&>(target).ticket_) {}
  Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
      : Ref(other.Find()) {}

  explicit operator bool() const { return Referable::Holds(ticket_); }
  // The target, or null.
  T* Find() const { return *this ? target_ : nullptr; }

  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) Referable::RaiseEmpty(__PRETTY_FUNCTION__);
    return target_;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.ticket_ == b.ticket_; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

 private:
  T* target_ = nullptr;
  Referable::Ticket ticket_;
};

}  // namespace motti
