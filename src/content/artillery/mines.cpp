/*
 * Builds both land mines with one maker, which puts the control, the model and the sound on the
 * root and hangs the effects and a warning sign under it. Two spheres do the work: a small one
 * carries the detector, and a large one, hidden at first, carries the damage. Both report to the
 * same control.
 */
#include "content/artillery/mines.h"

#include "artillery/mines/landmine_control.h"
#include "common/layers.h"
#include "content/artillery/gun_looks.h"
#include "content/effects/effects.h"
#include "content/models/firearms.h"
#include "content/models/hand_tools.h"
#include "content/models/palette.h"
#include "content/sounds/guns.h"
#include "content/sounds/speakers.h"
#include "platform/physics/collider.h"
#include "platform/render/model_view.h"
#include "platform/render/sign.h"

namespace motti {
namespace {

// Puts the sphere on a child of its own, so that each volume can be hidden alone and carry its own
// component.
Object& AddMineVolume(Object& mine, std::string_view name, float radius) {
  Object& volume = mine.AddChild(name);
  volume.SetLayer(layers::kDetectors);
  volume.Add<Trigger>(Shape::Sphere(radius));
  return volume;
}

LandmineControl& MakeMine(Object& root, const Model& look) {
  auto& mine = root.Add<LandmineControl>();
  mine.LandmineMeshRend = root.Add<ModelView>(look);
  mine.LandmineAudioSource = AddSpeaker(root, SoundKind::kBlast, clips::kMineExplosion);
  mine.LandmineFireParticleSystem = AddHiddenEffect(root, "Burst", effects::kMediumBurst);
  mine.LandmineSmokeParticleSystem = AddHiddenEffect(root, "Smoke", effects::kSmallBurstSmoke);
  AddMineVolume(root, "Fuse", 1).Add<LandmineDetect>().FromLandmineControl = mine;
  mine.LandmineDmgCol = AddMineVolume(root, "Blast", 6);
  mine.LandmineDmgCol->Add<LandmineDmgCol>().FromLandMineControl = mine;
  // If this were live from the start, its 6 m sphere would act on things that never came within
  // the fuse's 1 m.
  mine.LandmineDmgCol->Hide();

  mine.WarningDisplayText = root.AddChild("Warning", kUp * 0.6f);
  Sign& sign = mine.WarningDisplayText->Add<Sign>("!");
  sign.Tint = palette::kSovietRed;
  sign.LineHeight = 0.5f;
  sign.OnTop = false;
  return mine;
}

}  // namespace

namespace templates {

const Template kPlantedMine("PlantedMine", [](Object& root) { MakeMine(root, models::kTankMine).AntiTankMine = true; });
const Template kAntiPersonnelMine("AntiPersonnelMine", [](Object& root) { MakeMine(root, models::kStakeMine); });

}  // namespace templates
}  // namespace motti
