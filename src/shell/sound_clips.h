// The clips that belong to neither side. The soldiers' own voices are in shell/soldier_voices.h.
#pragma once

#include "platform/core/core.h"
#include "shell/takes.h"

namespace motti {

class Speaker;

// The clip that the speaker's template gave it, else the shared one.
const Clip* OwnOr(const Speaker& speaker, const Clip* shared);

class SoundClips final : public Singleton<SoundClips> {
 public:
  // Weapons.
  const Clip* MusketSpringfieldFire = nullptr;
  const Clip* MusketReload = nullptr;
  const Clip* CannonFire = nullptr;
  const Clip* CannonShellExplosion = nullptr;
  const Clip* CannonShellIncoming = nullptr;
  const Clip* Molotov = nullptr;
  const Clip* Bofors40mmFire = nullptr;
  const Clip* MosinNagantSingleShot = nullptr;
  const Clip* MosinNagantSingleBolt = nullptr;
  const Clip* Maxim4xBurst = nullptr;
  const Clip* SuomiKp31Burst3xShort = nullptr;
  const Clip* DP27SingleShotShort = nullptr;
  const Clip* DP27Burst3XLong = nullptr;
  const Clip* DP27ReloadMag = nullptr;
  // Each kind of weapon has a voice of its own. A gun, a round or a mine whose speaker was given a clip by its
  // template plays that (see OwnOr); these serve the rest.
  const Clip* SniperRifleFire = nullptr;
  const Clip* AntiTankRifleFire = nullptr;
  const Clip* MachineGunFire = nullptr;  // one round from a mounted machine gun
  const Clip* TankGunFire = nullptr;
  const Clip* ShipGunFire = nullptr;
  const Clip* HeavyExplosion = nullptr;  // also crashes
  const Clip* TorpedoExplosion = nullptr;
  const Clip* RocketFlight = nullptr;
  const Clip* SaberDraw = nullptr;
  const Clip* SaberSheath = nullptr;
  const Clip* SaberSwing = nullptr;
  const Clip* SaberSwingAlt = nullptr;
  const Clip* SaberFleshHit = nullptr;
  const Clip* SaberFleshHitAlt = nullptr;

  // What the musicians play.
  const Clip* DrumsMarch = nullptr;
  const Clip* Dixie = nullptr;
  const Clip* ArkansasTraveller = nullptr;
  const Clip* CrippleCreek = nullptr;
  const Clip* CumberlandGap = nullptr;
  const Clip* WhiskeyBeforeBreakfast = nullptr;
  const Clip* FallsOfRichmond = nullptr;
  const Clip* CrippleCreekAlt = nullptr;
  const Clip* BrotherGreen = nullptr;
  const Clip* ShenandoahBreakdown = nullptr;
  const Clip* RoseOfAlbamy = nullptr;
  const Clip* HardTimesComeAgainNoMore = nullptr;
  const Clip* TolmensRetreatEnding = nullptr;
  const Clip* OhSusannah = nullptr;
  const Clip* WaitingForTheFederals = nullptr;
  const Clip* RebelRaid = nullptr;
  const Clip* BattleHymnOfTheRepublic = nullptr;
  const Clip* BattleCryForFreedom = nullptr;
  const Clip* YankeeDoddleAlt = nullptr;
  const Clip* MarchingThroughGeorgia_GourdBanjo = nullptr;
  const Clip* MarchingTrhoughGeorgia = nullptr;
  const Clip* EighthOfJanuary = nullptr;
  const Clip* DrummonCaste_Irish = nullptr;
  const Clip* RedHairedBoy_Irish = nullptr;

  // The radio.
  const Clip* Noise = nullptr;
  const Clip* Feedback = nullptr;
  const Clip* FeedbackShort = nullptr;
  const Clip* SovietBuzzer = nullptr;

  // Shouts and replies.
  const Clip* YesSir = nullptr;
  const Clip* NoProblem = nullptr;
  const Clip* Ok = nullptr;
  const Clip* Go = nullptr;
  const Clip* LetsGo = nullptr;
  const Clip* FollowMe = nullptr;
  const Clip* ShootHim = nullptr;
  const Clip* WatchOut = nullptr;
  const Clip* WatchOurFlanks = nullptr;
  const Clip* GoGoGo = nullptr;
  const Clip* Fire = nullptr;
  const Clip* ChargeThemBoysChargeThem = nullptr;
  const Clip* CommenceFiring = nullptr;
  Takes RebelYell;
  Takes DeepScream;
  List<const Clip*> WoundedAndDeathVoices;
  List<const Clip*> DeathScreamVoices;  // at least three
  List<const Clip*> PlayerWoundedSounds;
  List<const Clip*> PlayerDeathSounds;

  // Bugle calls.
  const Clip* BugleAttention = nullptr;
  const Clip* BugleChargeShort = nullptr;
  const Clip* BugleInRetreat = nullptr;
  const Clip* BugleRetreat = nullptr;
  const Clip* BugleCeaseFiring = nullptr;
  const Clip* BugleRallyByPlatoon = nullptr;
  const Clip* BugleTheRecall = nullptr;
  const Clip* BugleByLeftWheel = nullptr;
  const Clip* BugleByRightWheel = nullptr;

  // Surroundings, ships and vehicles.
  const Clip* FootStepsGrassMarchLowMix = nullptr;
  const Clip* AnkerDown = nullptr;
  const Clip* TorpedoMineDrop = nullptr;
  const Clip* TowBarge = nullptr;
  const Clip* HornLong = nullptr;
  const Clip* HornShortSingle = nullptr;
  const Clip* HornShortDouble = nullptr;
  const Clip* ShipsBellDouble = nullptr;
  const Clip* RussianChurchBellLong = nullptr;
  const Clip* RussianChurchBellShort = nullptr;
  const Clip* TrainCollision = nullptr;
  const Clip* AirplaneMG_x7 = nullptr;
  const Clip* AirplaneEngineStart = nullptr;
  const Clip* AirplaneEngineIdle = nullptr;
  const Clip* AirplaneLowSpeed = nullptr;
  const Clip* AirplaneStallAlarm = nullptr;
  const Clip* T26_Idle = nullptr;
  const Clip* T26_Drive = nullptr;
  const Clip* TruckEngine = nullptr;  // a lorry's, idling or driving
  const Clip* SledDrive = nullptr;
  const Clip* SledEnter = nullptr;
  const Clip* SledExit = nullptr;
  const Clip* Skiing = nullptr;
  const Clip* BMWR75_Idle = nullptr;
  const Clip* Flames = nullptr;
};

}  // namespace motti
