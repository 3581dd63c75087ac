// What the player sees of himself: his gloved hands, everything he can hold in them, and the bob of his head.
#pragma once

#include "common/side.h"
#include "platform/core/ref.h"
#include "platform/parts.h"

namespace motti {

// Every weapon and tool starts hidden, brings its own hands along, and points along the view. Only `Rifles`, which
// holds the long arms and the launchers, starts shown.
struct PlayerHands {
  // Floats "Speed" and "ReloadSpeed"; bools "Aiming", "Hipfire", "Reload", "Melee" and "Bayonet". It clears the bools
  // "Fire" and "ChangeMagazine" as it acts on them, and raises "ReloadSkillGainChance" at the end of a slow reload.
  Ref<Animator> RifleMovement;
  Ref<Object> Rifles;
  Ref<Object> Rifle, SniperRifle, Suomi, Mp40, Ppsh41, Dp27, Mg42, Panzerfaust, Panzerschreck;
  Ref<Object> RifleMuzzle;  // follows whichever is in hand
  Ref<Object> Bayonet;
  Ref<Object> PanzerfaustWarhead;
  Ref<Object> RamRod;            // what a magazine rifle is loaded with: a charger clip
  Ref<Animator> RamRodMovement;  // bool "Reload"

  // Float "WalkSpeed"; bools "Aim" and "Fire", which it clears. The revolver is in the left hand, beside the saber.
  Ref<Animator> PistolMovement;
  Ref<Object> Revolver, FlarePistol;
  Ref<Object> PistolMuzzle;

  // Float "AttackSpeed"; bools "AttackRaise", "AttackStrike", their "Alt" twins, "Parry" and "CommandCharge".
  Ref<Animator> SaberMovement;
  Ref<Object> Saber;

  Ref<Object> Hammer, Lantern, Mine, Torch, PzB39, Ptrd41, LahtiL39;
  Ref<Object> TorchTip;
};

// Builds them under the object that carries the camera, on the layer of held things.
PlayerHands AddPlayerHands(Object& eyes, Side side);

// Nods and sways `eyes` about where it stands in its parent, without turning it. Float "WalkSpeed" (-1..1); bools
// "Walk" and "Aim".
Animator& AddHeadBob(Object& eyes);

}  // namespace motti
