// Operations that are declared and not yet written. Whoever writes a class deletes its lines.
#include "player/area_restriction_control.h"
#include "player/bmw_r75_control.h"
#include "player/boot_camp_manager.h"
#include "player/horse_manager.h"
#include "player/hospital_manager.h"
#include "player/kill_credit.h"
#include "player/med_kit_control.h"
#include "player/player_detect.h"
#include "player/player_detect_command.h"
#include "player/player_motor.h"
#include "player/player_stats.h"
#include "player/player_tools.h"
#include "player/range_control.h"
#include "player/ski_ui.h"
#include "player/skill_draw.h"
#include "player/skill_manager.h"
#include "player/tool.h"
#include "player/weapons/ammo_pool_ai.h"
#include "player/weapons/ammo_pool_mg.h"
#include "player/weapons/dp27_ui.h"
#include "player/weapons/flare_gun_ui.h"
#include "player/weapons/flare_pistol_projectile_control.h"
#include "player/weapons/hand_grenade.h"
#include "player/weapons/hand_grenade_dmg_col.h"
#include "player/weapons/hand_grenade_tool_control.h"
#include "player/weapons/l39_lahti_control.h"
#include "player/weapons/l39_lahti_manager.h"
#include "player/weapons/l39_lahti_motor.h"
#include "player/weapons/l39_lahti_ui.h"
#include "player/weapons/musket_bayonet_attack_col.h"
#include "player/weapons/musket_bayonet_attack_col_npc.h"
#include "player/weapons/musket_melee_attack_col.h"
#include "player/weapons/musket_projectile.h"
#include "player/weapons/musket_tool_control.h"
#include "player/weapons/musket_ui.h"
#include "player/weapons/panzerschreck_supply_control.h"
#include "player/weapons/repeater_ui.h"
#include "player/weapons/revolver_tool_control.h"
#include "player/weapons/saber_dmg_col.h"
#include "player/weapons/saber_dmg_col_npc.h"
#include "player/weapons/saber_tool_control.h"
#include "player/weapons/sniper_ui.h"
#include "player/weapons/suomi_kp31_ui.h"
#include "player/weapons/weapons_menu_ui.h"
#include "player/weapons/weld_tool_control.h"
#include "player/weapons/welding_tool_ui.h"

namespace motti {

// PlayerDetect calls this just after it sets ActiveLandMineSupply. The body is empty, so that
// selection is all that reaching a crate changes.
void PlayerTools::LandMineSupplyCrateNear() {}
void PlayerTools::TakeLandMine() {}
void PlayerTools::PlaceLandMine() {}

void HospitalManager::PlayerSentToHospital() {}

void HorseManager::SpawnPlayerHorse() {}
void HorseManager::MountHorse() {}
void HorseManager::DismountHorse() {}

void SkiUI::UseSkis() {}
void SkiUI::StopSkiing() {}
void SkiUI::SetSkiOrBMWButton() {}

// Calls to this group return at once and leave every SkillManager field as it was.
void SkillManager::UpdateRank() {}
void SkillManager::RankIncreaseCheck() {}
void SkillManager::MusketSkillGain() {}
void SkillManager::MusketNegativeSkillGain() {}
void SkillManager::HighRankOfficerMusketSkillGainDelayed() {}
void SkillManager::MusketCommandSKillGain() {}
void SkillManager::OfficerSaberCommandSkillGain() {}
void SkillManager::CannonCapturedSkillGain() {}
void SkillManager::ShipDestroyedSkillGain() {}
void SkillManager::ShipDestroyedNegativeSkillGain() {}
void SkillManager::UnlockOfficerWeapons() {}
void SkillManager::UnlockRepeater() {}
void SkillManager::UnlockSniper() {}
void SkillManager::ResetPatriotism() {}
void SkillManager::PatriotismChangeFactionBack() {}

void BootCampManager::DisableShootingRange() {}
void BootCampManager::DisableArtilleryRange() {}

void RepeaterUI::SetRifleText() {}
void RepeaterUI::UpdateUI() {}

void WeaponsMenuUI::WeaponsMenuOpen() {}

void SuomiKP31UI::FireButtonDown() {}
void SuomiKP31UI::FireButtonUp() {}
void SuomiKP31UI::FireBurst() {}
void SuomiKP31UI::AimButtonClick() {}
void SuomiKP31UI::Reload() {}

void DP27UI::AimButtonClick() {}

void SaberToolControl::SaberButtonDownClick() {}
void SaberToolControl::SaberButtonUpClick() {}
void SaberToolControl::Parry() {}
void SaberToolControl::ResetParry() {}
void SaberToolControl::CommandCharge() {}

void RevolverToolControl::FireRevolver() {}
void RevolverToolControl::StartReloadingAllShots() {}
void RevolverToolControl::FireFlare() {}

void FlareGunUI::FireFlareButtonDown() {}
void FlareGunUI::FireFlareButtonUp() {}

void FlarePistolProjectileControl::MarkPosition() {}
void FlarePistolProjectileControl::MarkAirsupportPosition() {}

void HandGrenade::ExplodeShell() {}

void HandGrenadeToolControl::GrenadeButtonDown() {}
void HandGrenadeToolControl::GrenadeButtonUp() {}
void HandGrenadeToolControl::GrenadeButtonUpMolotov() {}
void HandGrenadeToolControl::ATGrenadeButtonUp() {}
void HandGrenadeToolControl::ATGrenadeSpecialButtonUp() {}

void L39LahtiControl::Fire() {}

void L39LahtiUI::TakeL39Lahti() {}
void L39LahtiUI::PlaceL39Lahti() {}
void L39LahtiUI::CarryL39Lahti() {}
void L39LahtiUI::DropL39Lahti() {}
void L39LahtiUI::FireL39Lahti() {}

void WeldToolControl::StartWeldTorch() {}
void WeldToolControl::StopWeldTorch() {}

void WeldingToolUI::WeldToolUseButtonClick() {}
void WeldingToolUI::WeldToolOn() {}
void WeldingToolUI::WeldToolOff() {}
void WeldingToolUI::UnEquipTool() {}

}  // namespace motti
