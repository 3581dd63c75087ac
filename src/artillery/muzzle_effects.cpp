/*
 * Replays the effects of a shot and puts them out in stages through delayed calls. Each new shot
 * first drops the calls still waiting from the last one. An effect that is absent is passed over,
 * both when shown and when hidden.
 */
#include "artillery/muzzle_effects.h"

namespace motti {
namespace {

void HideIfPresent(Ref<Object> effect) {
  if (effect) effect->Hide();
}

}  // namespace

void MuzzleEffects::Show() {
  // An anti-aircraft gun fires again before the last shot's effects are out.
  CancelAll();
  for (const Ref<Object> effect :
       {ChargeExplosionParticles, ChargeExplosionForwardParticles, ChargeSmokeLingerParticles, ChargeFireParticles}) {
    if (effect) effect->Replay();
  }
  // The explosion goes out first and the flame at 4 seconds. The smoke has a field for its time,
  // so it can differ from weapon to weapon.
  CallAfter<&MuzzleEffects::ParticlesDisable>(1.5f);
  CallAfter<&MuzzleEffects::ChargeFireParticlesDisable>(4);
  CallAfter<&MuzzleEffects::SmokeLingerParticlesDisable>(SmokeSeconds);
}

void MuzzleEffects::ParticlesDisable() {
  HideIfPresent(ChargeExplosionParticles);
  HideIfPresent(ChargeExplosionForwardParticles);
}

void MuzzleEffects::ChargeFireParticlesDisable() { HideIfPresent(ChargeFireParticles); }

void MuzzleEffects::SmokeLingerParticlesDisable() { HideIfPresent(ChargeSmokeLingerParticles); }

}  // namespace motti
