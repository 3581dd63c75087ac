/*
 * Moves a car at its locomotive's speed, over rail points of its own, so that it bends into a
 * curve only when it gets there itself. The direction is matched before rolling, and the heading
 * is corrected once a second.
 */
#include "vehicles/trains/train_car.h"

#include "vehicles/rotator_generic.h"
#include "vehicles/trains/train_engine.h"

namespace motti {

void TrainCar::Created() {
  // Points left unset are borrowed from the locomotive, which suits a car standing between the
  // same two points.
  if (!ForwardNavCol) ForwardNavCol = RefTrainEngine->ForwardNavCol;
  if (!ReverseNavCol) ReverseNavCol = RefTrainEngine->ReverseNavCol;
  StartLoop<&TrainCar::MainTimer>();
}

void TrainCar::Frame() {
  TrainEngine& engine = *RefTrainEngine;
  if (!engine.TrainStarted) return;
  SpeedCurrent = engine.SpeedCurrent;
  if (Reverse != engine.Reverse) ChangeDirection();
  Roll();
  // When backing, a car behind the locomotive runs out of line first, so it has to stop the
  // engine, whose speed it copies.
  if (IsBackingOffTheLine()) engine.StopAtRearEnd();
}

Loop TrainCar::MainTimer() {
  while (true) {
    co_await Seconds(1);
    if (RefTrainEngine->TrainStarted) CourseCorrection();
    for (const Ref<RotatorGeneric>& wheel : WheelRefRotatorGeneric) {
      wheel->Speed = RefTrainEngine->SpeedCurrent * 10;
      wheel->RotationOn = SpeedCurrent != 0;
    }
  }
}

}  // namespace motti
