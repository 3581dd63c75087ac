// Puts locomotives and cars together. To stand them on a railway, see railway.h.
#pragma once

#include <vector>

#include "content/vehicles/railway.h"
#include "content/vehicles/train_models.h"

namespace motti {

class TrainCar;

TrainEngine& BuildLocomotive(Object& root, const TrainMakeUp& make_up);
TrainCar& BuildCar(Object& root, const models::CarLook& look, TrainEngine& engine);
// From front to rear.
std::vector<const models::CarLook*> CarsOf(const TrainMakeUp& make_up);

}  // namespace motti
