/*
 * Builds everything the player can hold and hands back references to the parts that the rules
 * switch and animate. Each weapon becomes a Held with its own hands. Long arms share one rig, the
 * two pistols another, while each tool gets a rig of its own with a fixed hold. The objects hang
 * under "Hands", one branch for each group.
 */
#include "content/figures/player_hands.h"

#include "common/layers.h"
#include "content/figures/hand_rigs.h"
#include "content/figures/piece.h"
#include "content/models/firearms.h"

namespace motti {
namespace {

constexpr Hold kHaftUp{{0.22f, -0.2f, 0.46f}, {-62, -14, 0}};
constexpr Hold kHeavyRifle{{0.17f, -0.18f, 0.42f}, {-5, -9, 0}};

void AddLongArms(PlayerHands& hands, Object& holder, Side side) {
  hands.Rifles = holder.AddChild("Rifles");
  std::vector<Held> arms;
  // Returns a copy, not a reference into `arms`, since a later emplace_back may move the vector's
  // elements. The copy points at the same objects.
  const auto add = [&](const HandWeapon& weapon) { return arms.emplace_back(*hands.Rifles, weapon, side); };
  const Held rifle = add(weapons::kRifle);
  hands.Rifle = rifle.Root;
  hands.Bayonet = rifle.Bayonet;
  // Hung from the rifle's Body, the clip moves with the rifle and vanishes with its Root.
  hands.RamRod = AddPiece(*rifle.Body, models::kChargerClip);
  hands.RamRodMovement = hands.RamRod->Add<Animator>(std::make_unique<ClipRig>());
  hands.RamRod->Hide();
  hands.SniperRifle = add(weapons::kSniperRifle).Root;
  hands.Suomi = add(weapons::kSuomi).Root;
  hands.Mp40 = add(weapons::kMp40).Root;
  hands.Ppsh41 = add(weapons::kPpsh41).Root;
  hands.Dp27 = add(weapons::kDp27).Root;
  hands.Mg42 = add(weapons::kMg42).Root;
  hands.Panzerfaust = add(weapons::kPanzerfaust).Root;
  // `arms.back()` is the Panzerfaust only until the next `add`, so this line must directly follow
  // its creation.
  hands.PanzerfaustWarhead = arms.back().Magazine;
  hands.Panzerschreck = add(weapons::kPanzerschreck).Root;
  hands.RifleMuzzle = holder.AddChild("RifleMuzzle");
  // The rig takes over the vector, so this comes after the last `add`, and after the muzzle object
  // it needs has been made.
  hands.RifleMovement = holder.Add<Animator>(std::make_unique<LongArmRig>(std::move(arms), hands.RifleMuzzle.Find()));
}

void AddPistols(PlayerHands& hands, Object& holder, Side side) {
  const Held revolver(holder, weapons::kRevolver, side, Held::Hand::kLeft);
  const Held flare_pistol(holder, weapons::kFlarePistol, side);
  hands.Revolver = revolver.Root;
  hands.FlarePistol = flare_pistol.Root;
  hands.PistolMuzzle = holder.AddChild("PistolMuzzle");
  hands.PistolMovement =
      holder.Add<Animator>(std::make_unique<PistolRig>(std::vector{revolver, flare_pistol}, hands.PistolMuzzle.Find()));
}

Held AddTool(Object& holder, const HandWeapon& weapon, Side side, const Hold& hold) {
  Held tool(holder, weapon, side);
  holder.Add<Animator>(std::make_unique<ToolRig>(tool, hold));
  return tool;
}

void AddTools(PlayerHands& hands, Object& holder, Side side) {
  hands.Hammer = AddTool(holder, weapons::kHammer, side, kHaftUp).Root;
  hands.Lantern = AddTool(holder, weapons::kLantern, side, {{0.27f, 0.05f, 0.55f}, {0, -60, 0}}).Root;
  hands.Mine = AddTool(holder, weapons::kMine, side, {{0, -0.27f, 0.52f}, {-24, 0, 0}}).Root;
  const Held torch = AddTool(holder, weapons::kTorch, side, {{0.19f, -0.18f, 0.42f}, {-28, -16, 0}});
  hands.Torch = torch.Root;
  // A child of Body, so that the tip keeps its place on the torch as the hold moves.
  hands.TorchTip = torch.Body->AddChild("TorchTip", {0, -0.065f, 0.36f}, {45, 0, 0});
  hands.PzB39 = AddTool(holder, weapons::kPzB39, side, kHeavyRifle).Root;
  hands.Ptrd41 = AddTool(holder, weapons::kPtrd41, side, kHeavyRifle).Root;
  // The sum lies at {0.21, -0.22, 0.42} with the angles unchanged: further right and lower than
  // the other heavy rifles.
  hands.LahtiL39 = AddTool(holder, weapons::kLahtiL39, side, kHeavyRifle + Hold{{0.04f, -0.04f, 0}}).Root;
}

}  // namespace

PlayerHands AddPlayerHands(Object& eyes, Side side) {
  Object& all = eyes.AddChild("Hands");
  all.SetLayer(layers::kHeld);
  PlayerHands hands;
  AddLongArms(hands, all.AddChild("LongArms"), side);
  AddPistols(hands, all.AddChild("Pistols"), side);
  AddTools(hands, all.AddChild("Tools"), side);
  Object& blade = all.AddChild("Blade");
  const Held saber(blade, weapons::kSaber, side);
  hands.Saber = saber.Root;
  hands.SaberMovement = blade.Add<Animator>(std::make_unique<SaberRig>(std::vector{saber}));
  return hands;
}

// The resting place is read once, here, so `eyes` must already stand where the head is to bob
// about.
Animator& AddHeadBob(Object& eyes) { return eyes.Add<Animator>(std::make_unique<HeadRig>(eyes.LocalPosition())); }

}  // namespace motti
