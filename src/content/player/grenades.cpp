/*
 * Builds what is thrown and what is left where it goes off. A grenade holds pointers to separate
 * templates for its blast, burst and smoke, and a fire bottle has a puddle as well; these live at
 * namespace scope and so outlast every grenade. The blast is a trigger sphere that carries the
 * damage rules, and burning fires use the same thing. StockGrenades hands the player's six kinds
 * to the throwing arm.
 */
#include "content/player/grenades.h"

#include "common/layers.h"
#include "content/effects/effects.h"
#include "content/models/hand_tools.h"
#include "content/sounds/guns.h"
#include "content/sounds/speakers.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/emitter.h"
#include "platform/render/model_view.h"
#include "player/weapons/hand_grenade.h"
#include "player/weapons/hand_grenade_dmg_col.h"
#include "player/weapons/hand_grenade_tool_control.h"

namespace motti {
namespace {

HandGrenadeDmgCol& MakeBlast(Object& root, float radius) {
  root.SetLayer(layers::kDetectors);
  root.Add<Trigger>(Shape::Sphere(radius));
  return root.Add<HandGrenadeDmgCol>();
}

// The two flags are template arguments because a Template's builder receives nothing but the root
// object. Each pair of values thus becomes a plain function.
template <bool kPlayers, bool kStrong>
void BuildBlast(Object& root) {
  HandGrenadeDmgCol& blast = MakeBlast(root, 5);
  blast.ShotByPlayer = kPlayers;
  blast.UnionTypeGrenade = kStrong;
}

const Template kBlast("GrenadeBlast", BuildBlast<false, false>);
const Template kStrongBlast("StrongGrenadeBlast", BuildBlast<false, true>);
const Template kPlayersBlast("PlayersGrenadeBlast", BuildBlast<true, false>);
const Template kPlayersStrongBlast("PlayersStrongGrenadeBlast", BuildBlast<true, true>);

const Template kBurst("GrenadeBurst", [](Object& root) { root.Add<Emitter>(effects::kSmallBurst); });
const Template kChargeBurst("ChargeBurst", [](Object& root) { root.Add<Emitter>(effects::kMediumBurst); });
const Template kBottleBurst("BottleBurst", [](Object& root) { root.Add<Emitter>(effects::kFireball).Scale = 0.4f; });
const Template kSmoke("GrenadeSmoke", [](Object& root) { root.Add<Emitter>(effects::kSmallBurstSmoke); });
const Template kPuddle("BurningPuddle", [](Object& root) { root.Add<Emitter>(effects::kFire).Scale = 0.7f; });

// The player's throw carries a kilogram 7 to 40 m. The soldiers' are lighter, for their weaker throw.
void MakeGrenade(Object& root, GrenadeKind kind, const Model& look, const Template& blast, float mass = 1) {
  HandGrenade& grenade = root.Add<HandGrenade>();
  grenade.GrenadeType = kind;
  root.Add<Collider>(Shape::Sphere(0.06f));
  // The ball is only 0.12 across, and at 10 m/s it would cover more than that in a sixtieth of a
  // second, so its path is swept.
  grenade.GrenadeRigidbody = root.Add<Body>(BodySettings{.Mass = mass, .Swept = Sweep::kBouncing});
  // Depends on the order of GrenadeKind: kBlocksCharge and whatever follows it get the bigger
  // sound and burst. A new kind must be put on the right side of it.
  const bool charge = kind >= GrenadeKind::kBlocksCharge;
  grenade.ShellExplosionAudioSource =
      AddSpeaker(root, SoundKind::kBlast, charge ? clips::kChargeExplosion : clips::kGrenadeExplosion);
  grenade.RGD33_MeshRenderer = root.AddChild("Casing").Add<ModelView>(look);
  grenade.HandGrenadeDmgColPrefab = &blast;
  grenade.ExplosionParticleSystem = charge ? &kChargeBurst : &kBurst;
  grenade.ExplosionSmokeLingerParticleSystem = &kSmoke;
  // Compares addresses, so the caller must pass models::kMolotov itself and not a copy. The test
  // goes by look and not by kind, so the soldiers' kFlameCharge gets the bottle's burst, puddle
  // and burning rag too.
  if (&look != &models::kMolotov) return;

  // Replaces the burst chosen above, whichever it was; the sound chosen there stays.
  grenade.ExplosionParticleSystem = &kBottleBurst;
  grenade.FireParticleSystem = &kPuddle;
  grenade.Meshes = {grenade.RGD33_MeshRenderer->Self()};
  grenade.FuseParticleSystems = {AddEffect(root, "Rag", effects::kFuse, kForward * 0.18f).Self()};
}

using enum GrenadeKind;

const Template kStickGrenade("StickGrenade",
                             [](Object& root) { MakeGrenade(root, kStick, models::kStickGrenade, kPlayersBlast); });
const Template kRgd33Grenade("RGD33Grenade",
                             [](Object& root) { MakeGrenade(root, kRgd33, models::kRgd33, kPlayersStrongBlast); });
const Template kBottle("Molotov", [](Object& root) { MakeGrenade(root, kMolotov, models::kMolotov, kPlayersBlast); });
const Template kBlocks("BlocksCharge",
                       [](Object& root) { MakeGrenade(root, kBlocksCharge, models::kBlocksCharge, kPlayersBlast); });
const Template kSatchel("SatchelCharge",
                        [](Object& root) { MakeGrenade(root, kSatchelCharge, models::kSatchelCharge, kPlayersBlast); });
const Template kRpg40Grenade("RPG40Grenade",
                             [](Object& root) { MakeGrenade(root, kRpg40, models::kRpg40, kPlayersStrongBlast); });

}  // namespace

const Template templates::kHandGrenadeRains("HandGrenadeRains", [](Object& root) {
  MakeGrenade(root, kFlameCharge, models::kMolotov, kBlast, 0.8f);
});
// Has the same casing as the player's kRgd33Grenade, but its kind is kPlain and its blast is not
// marked as the player's.
const Template templates::kHandGrenadeKetchum("HandGrenadeKetchum", [](Object& root) {
  MakeGrenade(root, kPlain, models::kRgd33, kStrongBlast, 0.8f);
});

// The templates are local to this file, so this is how the arm gets hold of them. All six are set
// whichever side the player is on.
void StockGrenades(HandGrenadeToolControl& arm) {
  arm.StickGrenadeFINPrefab = &kStickGrenade;
  arm.RGD33GrenadeRUSPrefab = &kRgd33Grenade;
  arm.MolotovPrefab = &kBottle;
  arm.SatchelChargeBlocksATGrenadeFINPrefab = &kBlocks;
  arm.SatchelChargeATGrenadeFINPrefab = &kSatchel;
  arm.RPG40ATGrenadeRUSPrefab = &kRpg40Grenade;
}

// The trigger sits on a child so that its change of layer leaves the fire's own layer alone.
void AddFireDamage(Object& fire, float radius) { MakeBlast(fire.AddChild("Heat"), radius).HouseFire = true; }

}  // namespace motti
