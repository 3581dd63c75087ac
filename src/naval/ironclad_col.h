// What a warship's hull does to whatever it touches: it rams, torpedoes, offers a tow, sets off a mine or lands
// marines.
#pragma once

#include "platform/core/core.h"

namespace motti {

class IroncladControl;

class IroncladCol final : public Component {
 public:
  Ref<IroncladControl> RefIroncladControl;
  Ref<Object> RamParticles;
  Ref<Object> TorpedoBoatCharge;
  Ref<Object> TorpedoBoatRopes;
  bool RamCoolingDown = false;

 private:
  void Hit(const Contact& contact) override;
  void OfferTow(Object& barge);
  void RamCollision(IroncladControl& other, const Contact& contact);
  void Torpedo(IroncladControl& other);
  void Ram(IroncladControl& other, const Contact& contact);
  void ShowImpact(float seconds);
  void Strike(IroncladControl& other, float damage, const char* message) const;
  void SetTorpedoReady(bool ready);
  void RamReady();
  void RamParticlesDisable();
  void TowButtonDisable();
};

}  // namespace motti
