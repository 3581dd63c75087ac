/*
 * Makes the speakers of a menu or a battle and fills the registries that say which clip stands for
 * which event. A battle gets music first, then one object that carries the flat speakers, the
 * managers that use them and the clip registries, which the Fill functions set field by field. A
 * menu gets only music and wind. The player's side affects nothing but his own men's shouts. Three
 * small helpers turn a phrase, which is a set of recorded takes, into whatever a field holds: a
 * single clip, a Takes or a plain list of clips.
 */
#include "content/scenes/sound_services.h"

#include "content/sounds/aircraft.h"
#include "content/sounds/bodies.h"
#include "content/sounds/bugles.h"
#include "content/sounds/finnish_voices.h"
#include "content/sounds/guns.h"
#include "content/sounds/hand_weapons.h"
#include "content/sounds/nature.h"
#include "content/sounds/radio.h"
#include "content/sounds/russian_voices.h"
#include "content/sounds/ships.h"
#include "content/sounds/speakers.h"
#include "content/sounds/trains.h"
#include "content/sounds/tunes.h"
#include "content/sounds/vehicles.h"
#include "content/sounds/work.h"
#include "shell/music_manager.h"
#include "shell/soldier_voices.h"
#include "shell/sound_clips.h"
#include "shell/sound_manager.h"
#include "shell/sound_sources_2d.h"

namespace motti {
namespace {

using namespace clips;

// Wind fills the quiet, and leaves a gun some hundreds of metres off 6 dB above it.
constexpr float kWindGain = 0.8f;

// For a field that names one clip: each time it plays, one take or another.
const Clip* Any(const Phrase& phrase) { return &phrase.Any(); }

// Joins the takes of several phrases into one list, in the order given: a phrase of three takes
// and one of two make five entries. The list holds pointers into the phrases, not copies, so the
// phrases must outlive it.
List<const Clip*> Every(std::initializer_list<const Phrase*> phrases) {
  List<const Clip*> takes;
  for (const Phrase* phrase : phrases) {
    // By reference, because the address is kept: that of a copy would be dead as soon as the loop
    // moved on.
    for (const Clip& take : phrase->Takes()) takes.Add(&take);
  }
  return takes;
}

// For a field that keeps all the takes of one phrase together, where Any would give it a single
// clip pointer.
Takes TakesOf(const Phrase& phrase) { return {Every({&phrase})}; }

// The field names are only slots, and some do not match what is heard: MusketSpringfieldFire holds
// a pistol shot and MusketReload the reload of a rifle. To change a sound, change the clip on the
// right; to find out where it is heard, search for the field.
void FillWeapons(SoundClips& all) {
  all.MusketSpringfieldFire = &kPistolShot;
  all.MusketReload = &kRifleReload;
  all.CannonFire = &kCannonFire;
  all.CannonShellExplosion = &kShellExplosion;
  all.CannonShellIncoming = &kShellIncoming;
  all.Molotov = &kMolotov;
  all.Bofors40mmFire = &kAutocannonFire;
  all.MosinNagantSingleShot = &kRifleShot;
  all.MosinNagantSingleBolt = &kRifleBolt;
  all.Maxim4xBurst = &kHeavyMachineGunBurst;
  all.SuomiKp31Burst3xShort = &kSubmachineGunBurst;
  all.DP27SingleShotShort = &kLightMachineGunShot;
  all.DP27Burst3XLong = &kLightMachineGunBurst;
  all.DP27ReloadMag = &kMagazineChange;
  all.SniperRifleFire = &kSniperRifleShot;
  all.AntiTankRifleFire = &kAntiTankRifleShot;
  all.MachineGunFire = &kHeavyMachineGunShot;
  all.TankGunFire = &kTankGunFire;
  all.ShipGunFire = &kShipGunFire;
  all.HeavyExplosion = &kHeavyExplosion;
  all.TorpedoExplosion = &kWaterExplosion;
  all.RocketFlight = &kRocketFlight;
  all.SaberDraw = &kSaberDraw;
  all.SaberSheath = &kSaberSheath;
  all.SaberSwing = &kSaberSwing;
  all.SaberSwingAlt = &kSaberSwingShort;
  all.SaberFleshHit = &kBladeCut;
  all.SaberFleshHitAlt = &kBladeStab;
}

// The fields that both sides' musicians draw from hold the waltzes.
void FillTunes(SoundClips& all) {
  all.DrumsMarch = &kDrumMarch;
  // A chain assigns from the right, so all three fields end up with the same pointer. From here
  // down, 23 fields share eight tunes, and a new clip given to one line is heard wherever any
  // field of that line is played.
  all.Dixie = all.ArkansasTraveller = all.RebelRaid = &kSkiTrackJenkka;
  all.CrippleCreekAlt = all.OhSusannah = all.WaitingForTheFederals = all.FallsOfRichmond = &kSaunaPolka;
  all.CumberlandGap = all.RoseOfAlbamy = all.BrotherGreen = all.TolmensRetreatEnding = &kSongOfThePines;
  all.CrippleCreek = all.HardTimesComeAgainNoMore = all.DrummonCaste_Irish = &kLakeIceWaltz;
  all.ShenandoahBreakdown = all.WhiskeyBeforeBreakfast = &kBirchWaltz;
  all.BattleHymnOfTheRepublic = all.BattleCryForFreedom = all.MarchingTrhoughGeorgia = &kLongRoadMarch;
  all.YankeeDoddleAlt = all.EighthOfJanuary = &kFeltBootDance;
  all.RedHairedBoy_Irish = all.MarchingThroughGeorgia_GourdBanjo = &kLetterHome;
}

// These are the same for both sides, so the player's side is not needed here.
void FillSignals(SoundClips& all) {
  all.Noise = &kRadioNoise;
  all.Feedback = &kRadioFeedback;
  all.FeedbackShort = &kRadioFeedbackShort;
  all.SovietBuzzer = &kRadioBuzzer;
  all.BugleAttention = &kBugleAttention;
  all.BugleChargeShort = &kBugleCharge;
  // Two fields with similar names hold different calls: this one the call of defeat, BugleRetreat
  // the call to retreat.
  all.BugleInRetreat = &kBugleDefeat;
  all.BugleRetreat = &kBugleRetreat;
  all.BugleCeaseFiring = &kBugleCeaseFiring;
  all.BugleRallyByPlatoon = &kBugleRally;
  all.BugleTheRecall = &kBugleRecall;
  all.BugleByLeftWheel = &kBugleLeftWheel;
  all.BugleByRightWheel = &kBugleRightWheel;
}

// The side is read once, while the scene is being built, and the fields keep the language chosen
// then. A change of side therefore needs a new battle scene before the replies follow it.
void FillShouts(SoundClips& all, Side player) {
  // Looks up both phrases and keeps the one of the player's side, so each reply needs its Finnish
  // and its Russian phrase side by side.
  const auto own = [player](const Phrase& finnish, const Phrase& russian) {
    return BySide(player, Any(finnish), Any(russian));
  };
  all.YesSir = own(finnish::kYesSir, russian::kYesSir);
  all.NoProblem = own(finnish::kAffirmative, russian::kAffirmative);
  all.Ok = own(finnish::kOkay, russian::kOkay);
  all.Go = own(finnish::kGo, russian::kGo);
  all.FollowMe = own(finnish::kFollowMe, russian::kFollowMe);
  all.WatchOut = own(finnish::kWatchOut, russian::kWatchOut);
  // Shares its phrases with WatchOut, so the two warnings cannot be told apart by ear.
  all.WatchOurFlanks = own(finnish::kWatchOut, russian::kWatchOut);
  all.GoGoGo = own(finnish::kOnward, russian::kOnward);
  all.ChargeThemBoysChargeThem = own(finnish::kCharge, russian::kCharge);
  // Holds every take of the cheer instead of a single clip, and so goes round the helper above.
  // The two sides use differently named phrases: a cheer for the Finns, an urrah for the Soviets.
  all.RebelYell = BySide(player, TakesOf(finnish::kCheer), TakesOf(russian::kUrrah));

  // Men of both armies use these, so they have no words.
  const Takes barks = TakesOf(kBark);
  // Fixed numbers, 1 to 4, tie each of these four orders to its own take of the one bark phrase.
  all.LetsGo = barks.Take(1);
  all.ShootHim = barks.Take(2);
  all.Fire = barks.Take(3);
  all.CommenceFiring = barks.Take(4);
  all.DeepScream = TakesOf(kWarCry);
  // Soldiers draw on groans and grunts together, while the player's two lists below split them:
  // grunts for a wound, groans for death. A take added to either phrase therefore reaches both the
  // soldiers and the player.
  all.WoundedAndDeathVoices = Every({&kGroan, &kGrunt});
  all.DeathScreamVoices = Every({&kScream});
  all.PlayerWoundedSounds = Every({&kGrunt});
  all.PlayerDeathSounds = Every({&kGroan});
}

void FillSurroundings(SoundClips& all) {
  // The same clip that the footstep speaker of AddBattleSound is made with; replace both together,
  // or the two will differ.
  all.FootStepsGrassMarchLowMix = &kFootsteps;
  all.AnkerDown = &kAnchorDrop;
  all.TorpedoMineDrop = &kMineDrop;
  all.TowBarge = &kTowLine;
  all.HornLong = &kHornLong;
  all.HornShortSingle = &kHornShort;
  all.HornShortDouble = &kHornDouble;
  all.ShipsBellDouble = &kShipsBellDouble;
  all.RussianChurchBellLong = &kChurchBellLong;
  all.RussianChurchBellShort = &kChurchBellShort;
  all.TrainCollision = &kTrainCollision;
  all.AirplaneMG_x7 = &kAirplaneGuns;
  all.AirplaneEngineStart = &kAirplaneEngineStart;
  all.AirplaneEngineIdle = &kAirplaneEngineIdle;
  all.AirplaneLowSpeed = &kAirplaneEngineCruise;
  all.AirplaneStallAlarm = &kStallAlarm;
  all.T26_Idle = &kTankIdle;
  all.T26_Drive = &kTankDrive;
  all.TruckEngine = &kTruckEngine;
  all.SledDrive = &kSledRunners;
  all.SledEnter = &kSledEnter;
  all.SledExit = &kSledExit;
  all.Skiing = &kSkiing;
  all.BMWR75_Idle = &kMotorcycleEngine;
  all.Flames = &kFlameThrower;
}

// The using directive stays inside the function because both languages name their phrases alike,
// such as kCharge and kYesSir. With both namespaces open at file level those names would be
// ambiguous.
void FillFinnish(SoundClipsFIN& voices) {
  using namespace finnish;
  voices.IdleVoices = Every({&kIdle});
  voices.IdleRareVoices = Every({&kIdleRare});
  voices.OnFollowVoices = Every({&kMarching});
  voices.FollowStandingVoices = Every({&kWaiting});
  voices.Opmode3Voices = Every({&kAdvancing, &kFinns});
  // From here on each field holds one clip pointer from Any, while most fields of the same name in
  // the Russian registry hold a Takes. A line copied from one function to the other needs its
  // helper changed too.
  voices.EnemySpotted = Any(kEnemySpotted);
  voices.infantrySpotted = Any(kInfantrySpotted);
  voices.Reloading = Any(kReloading);
  voices.Russians = Any(kRussians);
  voices.Finnish = Any(kFinns);
  voices.BombsEverywhere = Any(kBombsEverywhere);
  voices.OpenFire = Any(kOpenFire);
  voices.Attack = Any(kAttack);
  voices.Charge = Any(kCharge);
  voices.Forward = Any(kOnward);
  voices.Go = Any(kGo);
  voices.FollowMe = Any(kFollowMe);
  voices.ThisWay = Any(kThisWay);
  voices.ComeOn = Any(kComeOn);
  voices.GetInLine = Any(kGetInLine);
  voices.Stay = Any(kStay);
  voices.StayHere = Any(kStayHere);
  voices.Wait = Any(kWait);
  voices.AtEaseSoldiers = Any(kAtEase);
  voices.Yes = Any(kYes);
  voices.YesSir = Any(kYesSir);
  voices.No = Any(kNo);
  voices.Okay = Any(kOkay);
  voices.Affirmative = Any(kAffirmative);
  voices.ThankYou = Any(kThankYou);
  voices.Cheering1 = Any(kCheer);
  voices.ForTheFatherland = Any(kForTheFatherland);
  voices.Perkele = Any(kPerkele);
  voices.Satana = Any(kSatana);
  voices.PerkeleSatanaOldMan = Any(kLongOath);
  voices.NjetVorlin = Any(kTaunt);
}

// Filled like the Finnish registry, but with a whole Takes for each single phrase.
void FillRussian(SoundClipsRUS& voices) {
  using namespace russian;
  // The tired phrase serves twice, in this idle pool and alone in IamTired below. The sausages and
  // the question where they are do the same, so an edit to any of these phrases is heard in both
  // places.
  voices.IdleVoices = Every({&kIdle, &kTired});
  voices.IdleRareVoices = Every({&kSausages});
  voices.OnFollowVoices = Every({&kMarching});
  voices.FollowStandingVoices = Every({&kWaiting, &kWhereAreWe});
  voices.Opmode3Voices = Every({&kOnward, &kDavaiDavai, &kUrrah});
  voices.EnemySpotted = TakesOf(kEnemySpotted);
  voices.infantrySpotted = TakesOf(kInfantrySpotted);
  voices.Reloading = TakesOf(kReloading);
  voices.Finnish = TakesOf(kFinns);
  voices.BombsEverywhere = TakesOf(kBombsEverywhere);
  voices.OpenFire = TakesOf(kOpenFire);
  voices.Attack = TakesOf(kAttack);
  voices.Charge = TakesOf(kCharge);
  voices.Forward = TakesOf(kOnward);
  voices.Go = TakesOf(kGo);
  voices.GoGoGo = TakesOf(kGoGoGo);
  voices.DavaiDavai = TakesOf(kDavaiDavai);
  voices.FollowMe = TakesOf(kFollowMe);
  voices.ThisWay = TakesOf(kThisWay);
  voices.ComeOn = TakesOf(kComeOn);
  voices.Stay = TakesOf(kStay);
  voices.StayHere = TakesOf(kStayHere);
  voices.Wait = TakesOf(kWait);
  voices.AtEaseSoldiers = TakesOf(kAtEase);
  voices.Yes = TakesOf(kYes);
  voices.YesSir = TakesOf(kYesSir);
  voices.No = TakesOf(kNo);
  voices.Okay = TakesOf(kOkay);
  voices.Affirmative = TakesOf(kAffirmative);
  voices.Hmm = TakesOf(kHmm);
  voices.Cheer = TakesOf(kCheer);
  voices.Urrah = TakesOf(kUrrah);
  voices.ForMotherRussia = TakesOf(kForTheMotherland);
  voices.IamTired = TakesOf(kTired);
  voices.WhereAreWe = TakesOf(kWhereAreWe);
  voices.ISmellSausages = TakesOf(kSausages);
}

// Returns the speaker because a battle hands it on as its WindSource; the menu has no use for it
// and lets the wind blow on its own.
Speaker& AddWind(Object& object) {
  Speaker& wind = AddSound(object, SoundKind::kFlat, kWind);
  wind.Volume = 0.3;
  wind.Gain = kWindGain;
  return wind;
}

}  // namespace

void AddMusic() {
  // The splash, the menus and the battles all come through here, and only the first call builds
  // anything. Without this test each change of scene would add one more manager and speaker.
  if (MusicManager::Instance) return;
  World::Current().Build([] {
    Object& object = NewObject("MusicManager");
    Speaker& speaker = AddSpeaker(object, SoundKind::kFlat);
    speaker.Volume = 0.7;
    MusicManager& music = object.Add<MusicManager>();
    music.MusicAudioSource = speaker;
    music.SakkijarvenPolka = &kFinnishTheme;
    music.SovietAnthemInstrumental = &kSovietTheme;
  });
}

// The wind gets an object of its own, as there is no battle sound object here to carry it.
void AddMenuSound() {
  AddMusic();
  AddWind(NewObject("Wind"));
}

// Components start in the order in which they are made, so the sources, the manager and the
// registries start before whatever BeginBattle adds after this call. Keep the call ahead of the
// units and the HUD there.
void AddBattleSound(Side player) {
  AddMusic();
  Object& object = NewObject("Sound");

  // This reference is used while more components join the same object, which relies on a component
  // staying where it is once added.
  SoundSources2D& flat = object.Add<SoundSources2D>();
  // Only these three go into Sources. The bugle, the wind and the footsteps have speakers of their
  // own below, so that a call or a step does not take up one of the three.
  for (int i = 0; i < 3; ++i) {
    Speaker& own = AddSpeaker(object, SoundKind::kFlat);
    own.Gain = kOwnGain;
    flat.Sources.Add(own);
  }
  flat.BugleCallSource = AddSpeaker(object, SoundKind::kFlat);
  flat.WindSource = AddWind(object);

  // The sixth flat speaker on this object. A search by type could not tell them apart, so each one
  // is handed over directly to the field that uses it.
  Speaker& steps = AddSpeaker(object, SoundKind::kFlat, kFootsteps);
  // Starts at zero, so that no steps are heard until something raises the volume.
  steps.Volume = 0;
  steps.Gain = kFootstepGain;
  object.Add<SoundManager>().FootStepsSource = steps;

  // The five functions that follow write to different fields of this one registry, so their order
  // among themselves does not matter.
  SoundClips& all = object.Add<SoundClips>();
  FillWeapons(all);
  FillTunes(all);
  FillSignals(all);
  FillShouts(all, player);
  FillSurroundings(all);
  // Both voice registries are filled whichever side the player is on, for both armies are in the
  // field.
  FillFinnish(object.Add<SoundClipsFIN>());
  FillRussian(object.Add<SoundClipsRUS>());
}

}  // namespace motti
