// The jointed figure of a man, standing on the origin of the object that he is built under.
#pragma once

#include "content/figures/outfit.h"
#include "platform/core/ref.h"
#include "platform/parts.h"

namespace motti {

// What the rules are wired to. Those that the outfit lacks are empty.
//
// The animator knows the float "WalkSpeed" (half his speed in m/s) and the bools "Aim", "AimCrouching",
// "MusketLoaded", "BayonetCharge", "AxeSwing", "Saber", "SaberAttack", "SaberCharge", "ArtilleristAttack", "Riding"
// and "Sitting". While he reloads it raises "MusketToLeftHand" and "MusketToRightHand". Switched off on an object
// tagged as a corpse, it lets him go slack.
struct SoldierFigure {
  Ref<Animator> Movement;  // on the object itself
  Ref<Object> Armature;
  Ref<Object> Mesh;  // holds FarView
  Ref<ModelView> FarView;

  // These carry no model. They go where the weapon goes, but point straight ahead unless the rules turn them, so a
  // man's aim never depends on his pose. Showing and hiding them decides what he is seen to hold.
  Ref<Object> LeftHand;
  Ref<Object> RightHand;
  Ref<Object> Weapon;  // every man has one
  Ref<Object> Pistol;  // a gun crew starts with his hidden
  Ref<Object> Saber;

  Ref<Object> Muzzle;  // of whatever he holds: the place for flash and smoke
  Ref<Object> BeltPistol;
  Ref<Object> BeltSaber;
  Ref<Object> SkiPoleLeft;
  Ref<Object> SkiPoleRight;
  Ref<Object> SkiPolesOnBack;
};

// A rider's seat, or a sitting man's, is this far above his origin.
inline constexpr float kSeatHeight = 0.48f;

SoldierFigure AddSoldierFigure(Object& man, const Outfit& outfit);

}  // namespace motti
