// The train's panel: boarding and leaving, the steam with its gauge, the reverse switch, and the front view or gun.
#pragma once

#include "platform/core/core.h"

namespace motti {

class TrainEngine;

class TrainUI final : public Singleton<TrainUI> {
 public:
  void BoardTrain();
  void OperateTrain();
  void ExitTrain();
  void SteamSliderValueUpdate();
  void ReversePower();
  // Mans the front gun, or without one switches the front view on and off.
  void FrontCamera();
  void ExitFrontCamera();

  Ref<Object> NearTrainUI;
  Ref<Object> OnTrainUI;
  Ref<Object> OperateTrainUI;
  Ref<Slider> SteamSlider;
  Ref<Image> SteamGaugeArrow;

 private:
  void Started() override;
  void Frame() override;
  void ManFrontGun(TrainEngine& engine);

  Ref<TrainEngine> driven_;  // the player's sensor may forget the active train before he has left it
};

}  // namespace motti
