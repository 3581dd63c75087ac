/*
 * Passes the locomotive's contact with anything tagged kTrainBumper on to TrainCollision, unless
 * the locomotive is already a wreck.
 */
#include "vehicles/trains/train_engine_col.h"

#include "common/tags.h"
#include "vehicles/trains/train_engine.h"

namespace motti {

void TrainEngineCol::Entered(Object& other) {
  if (other.HasTag(tags::kTrainBumper) && !RefTrainEngine->Destroyed) RefTrainEngine->TrainCollision(other);
}

}  // namespace motti
