// Makes an officer a commander: he gathers the men around him, leads them against the nearest enemy stronghold, and
// calls down artillery when many enemies face him.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class OfficerAI;

class OfficerCommandAI final : public Component {
 public:
  // Only lights the flare.
  void RequestAirSupport();

  Ref<OfficerAI> RefOfficerAI;
  Ref<Object> CommandDetection;  // the child that gathers the men
  List<Ref<Object>> SoldiersUnderCommand;

  Ref<Object> CommandObjective;
  float DistanceToCommandObjectiveSqr = 0;
  float BaseAttackRange = 250;           // metres
  float BaseAttackChanceFactor = 0.01f;  // the chance that he holds back

  Vec3 ArtAirSupportTargetArea = kZero;
  bool ArtilleryAirSupportCooldown = false;
  const Template* ArtillerySupportFlareFIN = nullptr;
  const Template* ArtillerySupportFlareRUS = nullptr;
  const Template* ArtillerySupportFlare(Side side) const {
    return BySide(side, ArtillerySupportFlareFIN, ArtillerySupportFlareRUS);
  }
  const Template* AirSupportFlareFIN = nullptr;
  const Template* AirSupportFlareRUS = nullptr;
  const Template* AirSupportFlare(Side side) const { return BySide(side, AirSupportFlareFIN, AirSupportFlareRUS); }
  Ref<Object> SignalFlare;  // the last one lit

 private:
  void Started() override;
  void SwitchedOn() override;
  Loop MainTimer();
  void MainProcess();
  void CommandDetectColOff();
  void OfficerCommandTacticalAnalysis();
  void IssueOrderToSoldiers();
  void ArtilleryAndAirSupportAnalysis();
  void ArtAirSupportCooldownOver();
  void RequestArtillerySupport();
  void SpawnFlare(const Template* flare);
};

}  // namespace motti
