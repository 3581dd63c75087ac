/*
 * One short menu sound: a wooden knock and, 28 ms later, a fainter metal tick.
 */
#include "content/sounds/interface.h"

#include "content/sounds/foley.h"

namespace motti::clips {

const Clip kButtonClick("ButtonClick", [](Studio& studio) -> Wave {
  return foley::Knock(studio, 620, 0.006).Layer(foley::Clank(studio, 2100, 0.005), 0.5, 0.028).Cut(0.09).Level(0.35);
});

}  // namespace motti::clips
