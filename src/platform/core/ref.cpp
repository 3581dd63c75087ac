#include "platform/core/ref.h"

#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace motti {
namespace {

// Like the heap, the seats serve the whole process: a handle left over from an earlier world must read as empty.
struct Seats {
  std::vector<std::uint32_t> Turns;
  std::vector<std::uint32_t> Free;
};

Seats& AllSeats() {
  static Seats seats;
  return seats;
}

}  // namespace

Referable::Referable() {
  Seats& seats = AllSeats();
  if (seats.Free.empty()) {
    seats.Free.push_back(seats.Turns.size());
    seats.Turns.push_back(1);
    turns_ = seats.Turns.data();
  }
  ticket_ = {seats.Free.back(), seats.Turns[seats.Free.back()]};
  seats.Free.pop_back();
}

Referable::~Referable() {
  Seats& seats = AllSeats();
  if (++seats.Turns[ticket_.Seat] != 0) seats.Free.push_back(ticket_.Seat);
}

void Referable::RaiseEmpty(const char* signature) {
  std::string_view type = signature;
  type.remove_prefix(type.find_last_of(": ") + 1);
  RaiseFault(fmt::format("used an empty reference to {}", type.substr(0, type.find(']'))));
}

}  // namespace motti
