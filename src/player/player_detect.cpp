/*
 * Sorts what enters or leaves the volume by its tag and keeps one selection of each kind in that
 * kind's manager. Entered fills the selection and shows the panel, and Left clears and hides them
 * again. Guns, trains and horses keep the first one met, while civilians go by the last. A sector
 * is noted on entering alone, so the number stands until another sector is entered.
 */
#include "player/player_detect.h"

#include "artillery/artillery_manager.h"
#include "artillery/guns/cannon_control.h"
#include "campaign/sector_control.h"
#include "campaign/sector_manager.h"
#include "campaign/stronghold_manager.h"
#include "common/tags.h"
#include "economy/fields/slave_manager.h"
#include "infantry/cavalry/horse_control.h"
#include "player/horse_manager.h"
#include "player/player_tools.h"
#include "shell/game_main_ui.h"
#include "shell/war_manager.h"
#include "vehicles/trains/train_engine.h"
#include "vehicles/trains/train_manager.h"
#include "vehicles/trains/train_ui.h"

namespace motti {
namespace {

struct WeaponOffer {
  WeaponKind Kind;
  Ref<Object> Panel;
};

// Entered and Left both ask here, so the panel hidden is the one that was shown. An empty result
// means the object is no weapon, and the caller goes on to its other tags.
std::optional<WeaponOffer> OfferOf(const Object& object) {
  const GameMainUI& hud = *GameMainUI::Instance;
  if (object.HasTag(tags::kCannon)) {
    // The tag covers two kinds: a cannon with a CannonControl is a field gun, one without is a
    // heavy gun. Both share a panel.
    return WeaponOffer{object.Get<CannonControl>() ? WeaponKind::kFieldGun : WeaponKind::kHeavyGun, hud.CannonUI};
  }
  if (object.HasTag(tags::kMortar)) return WeaponOffer{WeaponKind::kMortar, hud.MortarUI};
  if (object.HasTag(tags::kRocket)) return WeaponOffer{WeaponKind::kRocketStand, hud.RocketUI};
  if (object.HasTag(tags::kGatlingGun)) return WeaponOffer{WeaponKind::kMachineGun, hud.GatlingGunUI};
  return std::nullopt;
}

void ReachWeapon(Object& weapon, const WeaponOffer& offer) {
  ArtilleryManager& artillery = *ArtilleryManager::Instance;
  // The first gun stays selected until he leaves it. A second gun met meanwhile gets neither the
  // selection nor a panel, and must be entered again after the first is released.
  if (!artillery.ActiveCannon) {
    artillery.ActiveCannon = weapon;
    artillery.CannonType = offer.Kind;
  }
  if (artillery.ActiveCannon == weapon) offer.Panel->Show();
}

void ReachTrain(Object& cab) {
  TrainManager& trains = *TrainManager::Instance;
  if (trains.ActiveTrain) return;
  // The volume meets the cab, but the train and its engine component belong to the cab's parent.
  trains.ActiveTrain = cab.Parent();
  trains.ActiveTrainEngine = cab.Parent()->Get<TrainEngine>();
  TrainUI::Instance->NearTrainUI->Show();
}

void EnterSector(const Object& sector) {
  // The number is set first, so that the two updates below run with the new sector.
  WarManager::Instance->ActiveSector = sector.Get<SectorControl>()->SectorNr;
  SectorManager::Instance->NewSector();
  StrongholdManager::Instance->UpdateStrongholdCountUI();
}

void ReachHorse(Object& horse) {
  const Ref<HorseControl> control = horse.Get<HorseControl>();
  // A horse that already carries a rider is not offered.
  if (!control || control->Mounted) return;
  // A second horse does not replace the first, though the panel is shown for either.
  if (!HorseManager::Instance->Activehorse) HorseManager::Instance->Activehorse = horse;
  GameMainUI::Instance->HorseUI->Show();
}

// The two panels share one selection, so the man he met last has the only one.
void ReachCivilian(Object& man) {
  SlaveManager::Instance->ActiveSlave = man;
  // Both panels are set each time, so meeting an overseer after a slave hides the slave's panel
  // and shows the other.
  GameMainUI::Instance->SlaveUI->SetShown(man.HasTag(tags::kSlave));
  GameMainUI::Instance->OverseerUI->SetShown(man.HasTag(tags::kOverseer));
}

// Lets go of the selection, and of its panel, if it is what he has left.
void Release(Ref<Object>& selection, Object& left, Ref<Object> panel) {
  // Leaving something that was never selected must not take away what still is.
  if (selection != left) return;
  selection = nullptr;
  panel->Hide();
}

}  // namespace

void PlayerDetect::Entered(Object& other) {
  // Weapons are tested first, and one object takes at most one branch. A mine crate is taken up
  // only while its panel is hidden, so a second crate does not replace the first.
  if (const std::optional<WeaponOffer> offer = OfferOf(other)) {
    ReachWeapon(other, *offer);
  } else if (other.HasTag(tags::kTrainEngine)) {
    ReachTrain(other);
  } else if (other.HasTag(tags::kSector)) {
    EnterSector(other);
  } else if (other.HasTag(tags::kLandMineSupply) && !GameMainUI::Instance->LandMineSupplyCrateUI->IsShown()) {
    PlayerTools::Instance->ActiveLandMineSupply = other;
    PlayerTools::Instance->LandMineSupplyCrateNear();
  } else if (other.HasTag(tags::kHorse)) {
    ReachHorse(other);
  } else if (other.HasTag(tags::kSlave) || other.HasTag(tags::kOverseer)) {
    ReachCivilian(other);
  }
}

void PlayerDetect::Left(Object& other) {
  const GameMainUI& hud = *GameMainUI::Instance;
  if (const std::optional<WeaponOffer> offer = OfferOf(other)) {
    Release(ArtilleryManager::Instance->ActiveCannon, other, offer->Panel);
  } else if (other.HasTag(tags::kOverseer) && hud.OverseerUI->IsShown()) {
    // This panel goes even if the selection has moved to another man; Release then clears the
    // selection only if it is the man left.
    hud.OverseerUI->Hide();
    Release(SlaveManager::Instance->ActiveSlave, other, hud.OverseerUI);
  } else if (other.HasTag(tags::kSlave) && hud.SlaveUI->IsShown()) {
    Release(SlaveManager::Instance->ActiveSlave, other, hud.SlaveUI);
  } else if (other.HasTag(tags::kTrainEngine) && TrainManager::Instance->ActiveTrain) {
    TrainManager::Instance->ActiveTrain = nullptr;
    TrainManager::Instance->ActiveTrainEngine = nullptr;
    TrainUI::Instance->NearTrainUI->Hide();
  } else if (other.HasTag(tags::kHorse)) {
    Release(HorseManager::Instance->Activehorse, other, hud.HorseUI);
  } else if (other.HasTag(tags::kLandMineSupply) && hud.LandMineSupplyCrateUI->IsShown()) {
    hud.LandMineSupplyCrateUI->Hide();
    PlayerTools::Instance->ActiveLandMineSupply = nullptr;
  }
}

}  // namespace motti
