// The hub of the battle screen. It knows every panel, button and text, so that other components can show, hide and
// fill them, and it answers the buttons. Most panels are toggles, whose state is whether they are shown.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

enum class Typeface;

class GameMainUI final : public Singleton<GameMainUI> {
 public:
  // Displays, menus and the map.
  void HealthUpdate();
  void DelayRedDmgStop();
  void StatsButtonClick();
  void StatsBackButton();
  void MenuButtonClick();
  void QuitToMenuButtonClick();
  void ToolsButtonClick();
  void ResourceButtonClick();
  void SkillsButtonClick();
  void MapButtonClick();
  void MapZoomIn();
  void MapZoomOut();
  void RespawnPlayer();

  // Taking things in hand. ResetTools puts everything away, but leaves the code of the tool as it is.
  void ResetTools();
  void GunButtonClick();
  void RepeaterButtonClick();
  void Repeater2ButtonClick();
  void SniperButtonClick();
  void HammerButtonClick();
  void SaberButtonClick();
  void FlareGunButtonClick();
  void BinocularsButtonClick();
  void PanzerfaustButtonClick();
  void PanzerschreckRPzB54ButtonClick();
  void LampButtonClick();
  void WeldingToolButtonClick();
  void ChangeWeaponButtonClick();
  void CrouchButtonClick();

  // Using them.
  void FireMusketButtonDownClick();
  void FireMusketButtonUpClick();
  void AimRifleButtonClick();
  void MusketReloadButtonClick();
  void MusketMeleeAttackButtonClick();
  void MusketBayonetAttackButtonClick();
  void RevolverButtonDown();
  void RevolverButtonUp();
  void RevolverReloadButtonClick();
  void SaberButtonDownClick();
  void SaberButtonUpClick();
  void SaberParryButtonDownClick();
  void SaberParryButtonUpClick();
  void CommandChargeButtonClick();
  void HandgrenadeReady();  // shows those of his side and branch
  void HandGrenadeButtonDown();
  void HandGrenadeButtonUp();
  void MolotovButtonUp();
  void ATGrenadeButtonUp();
  void ATGrenadeSpecialButtonUp();
  void PanzerfaustFireButtonClick();
  void PanzerschreckFireButtonClick();

  // Orders to the squad and to formations.
  void SoldiersNearFollowButtonClick();
  void SoldiersStayButtonClick();
  void SoldiersChargeForward();
  void SoldiersCutTrees();
  void Formation();
  void BreakFormation();
  void FormationColumn();
  void FormationLine();
  void FormationClick(int number);  // counted from 1
  void CavalryCall();

  // Strongholds, headquarters and artillery support.
  void FortButtonClick();
  void SetArmyTarget();
  void RequestReinforcementsToStronghold();
  void ManDefenses();
  void FortStandGround();
  void OrderButtonClick();
  void ReportButtonClick();
  void RequestMorterBarrage();
  void MarkTarget();

  // The horse, mines and labour.
  void MountHorse();
  void DisountHorse();
  void TakeLandMineFromSupplyCrate();
  void PlaceLandMine();
  void OverseerButtonClick();
  void OverseerCoersionButtonClick();
  void StayWorkButtonClick();
  void FollowButtonClick();
  void OverseerCoercionButtonClick(int number);  // 1..3
  void BuildFieldButtonClick(int number);        // 1..4: cotton, tobacco, sugar, yams

  // Guns, mortars, rocket stands and machine guns.
  void OperateCannon();
  // Fits the gun panel to the active gun.
  void LabelGun() const;
  void ManCannon();
  void MoveCannon();
  void MoveCannonStop();
  void ExitCannon();
  void FireCannonButtonDown();
  void FireCannonButtonUp();
  void CannonChangeProjectile();
  void CannonSightUse();
  void OperateMortar();
  void ExitMortar();
  void FireMortar();
  void OperateRocket();
  void ExitRocket();
  void FireRocket();
  void UseGatlingGun();
  void MoveGatlingGun();
  void PlaceGatlingGun();
  void GatlingFireButtonDown();
  void GatlingFireButtonUp();
  void ExitGatlingGun();
  void ManRocket() { ManCannon(); }
  void ManGatlingGun() { ManCannon(); }
  // Takes the player off whatever heavy weapon he holds or pushes.
  void LeaveHeavyWeapon();

  Ref<Object>& FlagBearerFlag(Side side) { return BySide(side, FlagBearerCSAflag, FlagBearerUnionflag); }
  Ref<Object>& RevolverTexts(Side side) { return BySide(side, RevolverTextsCSA, RevolverTextsUnion); }
  Ref<Text>& StrongholdCount(Side side) { return BySide(side, StrongholdCountCSA, StrongholdCountUSA); }
  Ref<Text>& ShipsLeft(Side side) { return BySide(side, ConfederateShipsLeft, UnionShipsLeft); }
  // For sectors 3 to 5.
  Ref<Object>& TransferToSectorUI(Side side, int sector) {
    return BySide(side, TransferToSectorCSAUI, TransferToSectorUnionUI)[sector - 3];
  }

  Ref<Object> GameUI;       // the whole HUD, less the message lines
  Ref<Object> Panzerfaust;  // the rocket last fired from the shoulder

  // Menus and pages.
  Ref<Object> ToolMenuUI;
  Ref<Object> MenuUI;
  Ref<Object> MapUI;
  Ref<Object> Map;
  Ref<Object> ResourcesUI;
  Ref<Object> SkillsUI;
  Ref<Object> StatsUI;
  Ref<Object> BuildUI;
  Ref<Object> FollowUI;
  Ref<Object> RankUI;
  Ref<Object> OrdersUI;
  Ref<Object> OrdersOpenUI;
  Ref<Object> ReportsUI;
  Ref<Object> ReportsOpenUI;
  List<Ref<Object>> TransferToSectorCSAUI = List<Ref<Object>>::Filled(3);
  List<Ref<Object>> TransferToSectorUnionUI = List<Ref<Object>>::Filled(3);

  // Panels of what is in hand.
  Ref<Object> HammerUI;
  Ref<Object> MusketUI;
  Ref<Object> MusketTextUI;
  Ref<Object> SniperTextUI;
  Ref<Object> RepeaterTextUI;
  Ref<Object> OfficerUI;
  Ref<Object> RevolverTextsCSA;
  Ref<Object> RevolverTextsUnion;
  Ref<Object> FlareGunUI;
  Ref<Object> BinocularsUI;
  Ref<Object> LandMineUI;
  Ref<Object> PanzerfaustUI;
  Ref<Object> PanzerschreckRPzB54UI;
  Ref<Object> L39LahtiUI;
  Ref<Object> L39LahtiCarryUI;
  Ref<Object> L39LahtiOperateUI;

  // Panels of what is near.
  Ref<Object> SoldierUI;
  Ref<Object> FormationUI;
  Ref<Object> FormationCommandUI;
  Ref<Object> FlagBearerUI;
  Ref<Object> FlagBearerCSAflag;
  Ref<Object> FlagBearerUnionflag;
  Ref<Object> HorseUI;
  Ref<Object> HorseMountedUI;
  Ref<Object> FortUI;
  Ref<Object> FortManageUI;
  Ref<Object> CampUI;
  Ref<Object> CampManageUI;
  Ref<Object> ShootingRangeUI;
  Ref<Object> ArtilleryRangeUI;
  Ref<Object> LandMineSupplyCrateUI;
  Ref<Object> BalloonUI;
  Ref<Object> OverseerUI;
  Ref<Object> OverseerMainUI;
  Ref<Object> OverseerCoercionUI;
  Ref<Object> SlaveUI;

  // Each kind of heavy weapon has a panel, with one page for standing near it and one for working it.
  Ref<Object> CannonUI;
  Ref<Object> CannonNearUI;
  Ref<Object> CannonOperateUI;
  Ref<Object> MortarUI;
  Ref<Object> MortarNearUI;
  Ref<Object> MortarOperateUI;
  Ref<Object> RocketUI;
  Ref<Object> RocketNearUI;
  Ref<Object> RocketOperateUI;
  Ref<Object> GatlingGunUI;
  Ref<Object> GatlingGunNearUI;
  Ref<Object> GatlingGunOperateUI;

  // Overlays.
  Ref<Object> ScopeTexMalcolm;
  Ref<Object> ScopeTexCrosshairMalcolm;
  Ref<Object> ArtillerySightTex;
  Ref<Object> RedDmgSplatter;
  Ref<Object> FrostDmgCrystals;
  Ref<Object> FrostDmgMaxCrystals;
  Ref<Object> FadeToBlack;

  // Buttons that are only shown and hidden.
  Ref<Object> ToolButton;
  Ref<Object> ResourceButton;
  Ref<Object> SkillsButton;
  Ref<Object> StatsButton;
  Ref<Object> ReportButton;
  Ref<Object> MapZoomInButton;
  Ref<Object> MapZoomOutButton;
  Ref<Object> CrouchButton;
  Ref<Object> RifleAimButton;
  Ref<Object> BayonetButton;
  Ref<Object> PanzerfaustButton;
  Ref<Object> PanzerschreckRPzB54Button;
  Ref<Object> MolotovThrowButton;
  Ref<Object> GrenadeStickFINButton;
  Ref<Object> GrenadeATSatchelChargeFINButton;
  Ref<Object> GrenadeATSatchelChargeBlocksFINButton;
  Ref<Object> GrenadeThrowUnionButton;
  Ref<Object> GrenadeRPG40UnionButton;
  Ref<Object> FormationButton;
  Ref<Object> FormationCreateButton;
  Ref<Object> FormationLineButton;
  Ref<Object> FormationColumnButton;
  Ref<Object> SetArmyTargetButton;
  Ref<Object> CavalryCallButton;
  Ref<Object> OfficerBarrageButton;
  Ref<Object> MountHorseButton;
  Ref<Object> UseCannonButton;
  Ref<Object> MoveCannonButton;
  Ref<Object> PlaceCannonButton;
  Ref<Object> FireCannonButton;
  Ref<Object> ChangeCannonShellTypeButton;
  Ref<Object> FireMortarButton;
  Ref<Object> FireRocketButton;

  // Other buttons.
  Ref<Button> MusketRifleMenuButton;
  Ref<Button> OfficerWeaponsButton;
  Ref<Button> RepeaterButton;
  Ref<Button> SniperButton;
  Ref<Button> MusketFireButton;
  Ref<Button> MusketReloadButton;
  Ref<Button> RevolverFireButton;
  Ref<Button> RevolverReloadButton;
  Ref<Button> FollowButton;
  Ref<Button> StayButton;
  Ref<Button> ChargeButton;
  Ref<Button> CommandFormationButton;
  Ref<Button> BuildButton;
  Ref<Button> BuildTypeTButton;

  // Texts.
  Ref<Text> ArmyBranch;
  Ref<Text> Rank;
  Ref<Text> Xp;
  Ref<Text> Health;
  Ref<Text> Temperature;
  Ref<Text> Dollars;  // the forces of both sides in the active sector
  Ref<Text> StrongholdCountCSA;
  Ref<Text> StrongholdCountUSA;
  Ref<Text> MapText;
  Ref<Text> ConfederateShipsLeft;
  Ref<Text> UnionShipsLeft;
  Ref<Text> TargetsHit;
  Ref<Text> ArtilleryTargetsHit;
  Ref<Text> DailyResourceProductionText;
  Ref<Text> ResourcesText;
  Ref<Text> CannonName;
  Ref<Text> ProjectileType;
  Ref<Text> ProjectileFuseTime;
  Ref<Text> StatsText;
  Ref<Text> StatsSkills;

 private:
  void Started() override;
  void Frame() override;
  void RedDmgStop();
  void UpdateArmyBranchText();
  void DelayDisableUnitCount();
  void StatsUpdate();
  void QuitGame();
  void OpenMap();
  void CloseMap();
  void ZoomMap(float metres);
  void MorterBarrageButtonReady();

  // What follows the use of a weapon.
  void DelayFieldOfViewToNormal();
  void ScopeActivate();
  void ScopeDeactivate();
  void RepeaterReload();
  void DelayRamRodUse();
  void RamRodStop();
  void EndRifleMove(const char* move);
  void BayonetSoundDelay();
  void PanzerfaustUnequipForced();
  // Hides the button for that long.
  void RestButton(Ref<Object> button, float seconds);
  void ButtonReady(Ref<Object> button) { button->Show(); }
};

}  // namespace motti
