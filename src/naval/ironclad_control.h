// One warship: what it is, its hit points, guns and crew, the player's place aboard, and its end as a wreck.
// Shells do not harm a ship; only rams, torpedoes and mines do.
#pragma once

#include <array>
#include <string>

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class Gun;
class IroncladAI;
class IroncladCrew;
class IroncladMotor;
class MortarControl;
class RotatorGeneric;
enum class ShellType;

enum class ShipKind {
  kHulk = 0,  // neither boarded nor sailed
  kIronclad = 1,
  kSteamerGunboat = 2,
  kRam = 3,          // also torpedo boats and small gunboats
  kMortarBarge = 4,  // also the flatboat
  kMortarSchooner = 5,
  kTransport = 6,
};

enum class BatterySide { kFront = 0, kLeft = 1, kRight = 2 };

// The guns that fire together to one side.
struct Battery {
  List<Ref<Gun>> Guns;  // the field guns, then the heavy ones
  Ref<Camera> GunCamera;
  bool Ready = true;
};

class IroncladControl final : public Component {
 public:
  // Whoever changes `HP` calls this.
  void UpdateHP();
  void UpdateDisplayText();

  void PlayerBoardShip();
  void PlayerOperateShip();
  void AnkerDown();
  void PlayerExitShip();
  // Makes that camera the active one, and switches the ship's others off.
  void LookThrough(Ref<Camera> view);
  // At anchor the hull stands still and has decks to walk on; under way it is one smooth body.
  void BoatKinematic();
  void BoatNonKinematic();

  // Passive figures on an open deck, and hidden on any other.
  void CrewKinematic();
  void CrewNonKinematic();
  void TerrainCollision();

  // The player's broadside, from the battery that he has chosen.
  void CannonsFire();
  void CannonsReloadUpdate();
  // From 0, the highest, to 1, the lowest.
  void CannonsSetElevation(float elevation_factor);
  void FireSalvoAI(BatterySide side, ShellType shell, float elevation_factor);
  // Lays a mine astern, and takes it from `Mines`.
  void DropMine();

  void StartTow(IroncladControl& barge);
  // Harmless with nothing in tow.
  void EndTow();
  void NearDockTrue();
  void NearDockFalse();

  Battery& BatteryOn(BatterySide side) {
    return side == BatterySide::kFront ? CannonsFront : side == BatterySide::kLeft ? CannonsLeft : CannonsRight;
  }
  float HullLength() const;
  bool IsSmallBoat() const { return TorpedoBoat || GunBoatSmall; }
  bool CanBeSteered() const { return ShipType != ShipKind::kMortarBarge || Flatboat; }

  static constexpr float kFullHull = 100;
  static constexpr float kWorkingPressure = 60;

  std::string ShipName;
  std::string ShipTypeName;
  ShipKind ShipType = ShipKind::kHulk;
  Side Faction = Side::kNone;
  bool SloopOfWar = false;  // the Soviet flagship
  bool Flatboat = false;    // anyone may board and steer it
  bool TorpedoBoat = false;
  bool GunBoatSmall = false;
  bool CoalBarge = false;    // never joins an escort
  bool PassiveShip = false;  // never sails by itself

  float HP = kFullHull;
  bool HitByPlayer = false;  // its loss rewards or shames the player
  bool Destroyed = false;
  float SteamPressure = kWorkingPressure;
  float Coal = 100;
  int CannonShells = 0;
  int MaxCannonShells = 80;
  int Mines = 0;
  int Marines = 0;
  bool TorpedoBoatChargeCoolingDown = false;

  bool PlayerNear = false;
  bool PlayerOnShip = false;
  bool PlayerNearBridge = false;
  bool PlayerSailing = false;
  Ref<Object> BoardShipPosition;
  Ref<Object> OperateShipPosition;  // the helm
  float OperateShipRange = 2.5f;
  Ref<Camera> RearCamera;

  Battery CannonsFront;
  Battery CannonsLeft;
  Battery CannonsRight;
  BatterySide ActiveCannonSide = BatterySide::kFront;
  float ReloadTime = 12;  // under the player's command
  Ref<motti::MortarControl> MortarControl;

  bool Towed = false;
  Ref<Object> IroncladTowing;  // the tug
  Ref<Object> BargeTowed;

  List<Ref<Object>> Crew;
  bool CrewIsSpawned = false;
  List<Ref<Object>> CrewBoarded;  // the player's soldiers
  int MaxCrewBoarded = 8;

  Ref<IroncladMotor> FromIroncladMotor;
  Ref<IroncladAI> RefIroncladAI;
  Ref<IroncladCrew> RefIroncladCrew;
  Ref<Body> BoatRigidbody;
  Ref<Collider> ShipCapsuleCol;  // lies along the ship; on a barge it only gives the length
  Ref<Collider> ShipBoxCol;      // a barge's hull
  List<Ref<Collider>> HullMeshCols;

  // Each of these may be absent.
  Ref<Object> Rudder1;
  Ref<Object> Rudder2;
  Ref<RotatorGeneric> Propeller1;
  Ref<RotatorGeneric> Propeller2;
  Ref<Emitter> ChimneySmoke1;
  Ref<Emitter> ChimneySmoke2;
  Ref<Emitter> WaterParticles;
  Ref<Object> DestroyedSmokeParticles;
  Ref<Object> DestroyedExplosionParticles;
  Ref<Sign> DisplayText;
  Ref<Object> OrderMarker;

 private:
  void Started() override;
  void Removed() override;
  Loop MainTimer();
  void StartNavColSailing();
  std::array<Ref<Camera>, 4> Cameras() const {
    return {RearCamera, CannonsFront.GunCamera, CannonsLeft.GunCamera, CannonsRight.GunCamera};
  }

  void ShipDestroyed();
  void ShipStartSinking();
  void SpawnRubble();
  void ShipSunk();
  void SalvageComplete();

  void CheckPlayerNear();
  void CheckPlayerNearBridge();
  void ReleasePlayer();
  void RollSailingSkills() const;
  void SetAnchored(bool anchored);

  bool HasOpenDeck() const;
  void SetCrewActive(bool active);
  void SpawnMarinesChance();

  void SetCannonsOperatedByPlayer(bool operated);
  void StartReload(BatterySide side, float seconds);
  void Reloaded(BatterySide side);
  void MineDropChanceAI();
};

// Any ship but a barge.
bool IsWarship(const Object& object);
// A ship that is neither a wreck nor gone.
bool IsAfloat(Ref<Object> ship);

}  // namespace motti
