// An amount of each stock.
#pragma once

namespace motti {

struct Price {
  float Iron = 0;
  float Wood = 0;
  float Stone = 0;
  float Oil = 0;
  float Cotton = 0;
  float Meat = 0;

  friend bool operator==(const Price&, const Price&) = default;
};

}  // namespace motti
