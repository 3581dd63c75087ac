/*
 * Builds the list of posed figures for the gallery: soldiers in their outfits, soldiers in action,
 * animals, and the player's hands with what they hold. Man, Beast and InHand each return a
 * Tableau, whose function does nothing until it is played on an empty root. Playing adds the
 * figure, sets its animator and lets the current world run for a given time, so the picture shows
 * the moment at which the clock stopped. A world therefore has to exist when a tableau is played,
 * but not when the list is made.
 */
#include "content/figures/animals.h"
#include "content/figures/player_hands.h"
#include "content/figures/soldier.h"

#include "common/tags.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "tableau.h"

namespace motti::gallery {
namespace {

constexpr Side kFinn = Side::kFinnish;
constexpr Side kSoviet = Side::kSoviet;

struct Action {
  // Name of the animator flag that starts the action. It is only a view, so the text has to
  // outlive the tableau; the literals used below do.
  std::string_view Bool;
  // How long the action runs before the picture. It picks the moment within the movement.
  float Seconds = 0.7f;
  float Speed = 0;  // m/s
};

void Run(Object& root, float seconds, float speed) {
  for (float time = 0; time < seconds; time += kFrameTime) {
    // The root really travels, frame by frame, at the speed that the animation is told. Afterwards
    // it goes back to the origin, so that a galloping horse stands in the same place as a resting
    // one.
    root.Move(kForward * (speed * kFrameTime));
    World::Current().Advance();
  }
  root.SetPosition(kZero);
}

Tableau Man(const std::string& name, const Outfit& outfit, Action action = {}, float heading = 25) {
  // Everything is captured by value, because the function is played long after the arguments of
  // this call are gone.
  return {name,
          [=](Object& root) {
            const SoldierFigure figure = AddSoldierFigure(root, outfit);
            Animator& animator = *figure.Movement;
            // The animator takes half the speed in metres per second: a march at 3 sets 1.5.
            animator.SetFloat("WalkSpeed", action.Speed / 2);
            // Reloading starts from the aim, so this flag has to be set before the other is
            // flipped.
            if (action.Bool == "MusketLoaded") animator.SetBool("Aim", true);
            // Flipped and not simply set: a flag that the figure starts with turned on is turned
            // off, which is also a change that the animator can act on.
            animator.SetBool(action.Bool, !animator.GetBool(action.Bool));
            Run(root, action.Seconds, action.Speed);
            if (action.Bool == "Dead") root.SetTag(tags::kCorpse);
            // Stopped only after the run, to hold the pose that was reached.
            animator.Disable();
          },
          heading};
}

Tableau Beast(const std::string& name, Animal kind, float speed, float seconds, bool ridden = false) {
  return {"Animal." + name,
          [=](Object& root) {
            AddAnimalFigure(root, kind).Movement->SetFloat("Speed", speed);
            if (ridden) {
              Animator& rider =
                  *AddSoldierFigure(root.AddChild("Rider", kUp * kRiderHeight), outfits::Rider(kSoviet)).Movement;
              rider.SetBool("Riding", true);
              // One switch serves both riders: at speed 0 he just sits, and at 9 he charges with
              // the saber.
              rider.SetBool("SaberCharge", speed > 0);
            }
            Run(root, seconds, speed);
          },
          speed > 0 ? 80.0f : 40.0f};
}

// The pointer to member picks which of the things in the hands is shown, so one function serves
// them all.
Tableau InHand(const std::string& name, Ref<Object> PlayerHands::*thing, Action action = {}) {
  return {"Hands." + name,
          [=](Object& root) {
            const PlayerHands hands = AddPlayerHands(root, kFinn);
            (hands.*thing)->Show();
            if (thing == &PlayerHands::Saber) hands.Revolver->Show();
            // Half a second without any action lets the hands settle before the action's own clock
            // starts.
            Run(root, 0.5f, 0);
            hands.RamRod->SetShown(action.Bool == "Reload");
            hands.RifleMovement->SetFloat("ReloadSpeed", 1.0f / 6);
            // The flag goes to all three animators, so a row need not say which of them moves the
            // thing in question.
            for (auto animator : {hands.RifleMovement, hands.PistolMovement, hands.SaberMovement})
              animator->SetBool(action.Bool, true);
            Run(root, action.Seconds, 0);
          },
          0, true};
}

std::vector<Tableau> Outfits() {
  using namespace outfits;
  std::vector<Tableau> all;
  // A row here is enough for a new outfit that takes a side. Its function is called once for each
  // side, and the pictures share one caption: a filter for the name finds them all.
  const std::pair<const char*, Outfit (*)(Side)> kinds[] = {{"Rifleman", Rifleman},
                                                            {"WinterRifleman", WinterRifleman},
                                                            {"Sharpshooter", Sharpshooter},
                                                            {"SubmachineGunner", SubmachineGunner},
                                                            {"MachineGunner", MachineGunner},
                                                            {"AntiTankRifleman", AntiTankRifleman},
                                                            {"Officer", Officer},
                                                            {"GunCrew", GunCrew},
                                                            {"FlagBearer", FlagBearer},
                                                            {"Drummer", Drummer},
                                                            {"BanjoPlayer", BanjoPlayer},
                                                            {"Doctor", Doctor}};
  for (const auto& [name, outfit] : kinds) {
    for (Side side : kBothSides) all.push_back(Man(std::string("Outfit.") + name, outfit(side)));
  }
  // These two take no side and so cannot stand in the table.
  all.push_back(Man("Outfit.Labourer", Labourer()));
  all.push_back(Man("Outfit.Overseer", Overseer()));
  return all;
}

std::vector<Tableau> Poses() {
  using namespace outfits;
  // The numbers after the flag are seconds and metres per second, and the last one is the heading.
  // AxeRaised and AxeDown are the same swing, stopped at 0.6 and at 1 second; March and FromBehind
  // walk at the same pace but are seen from other headings.
  return {Man("Pose.Walk", Rifleman(kFinn), {"", 1, 1.5f}, 70),
          Man("Pose.March", Rifleman(kSoviet), {"", 1.2f, 3}, 70),
          Man("Pose.FromBehind", Rifleman(kFinn), {"", 1.05f, 3}, 160),
          Man("Pose.Ski", Skier(weapons::kSuomi), {"", 1.3f, 4}, 110),
          Man("Pose.Aim", Rifleman(kFinn), {"Aim"}, 65),
          Man("Pose.Kneel", WinterRifleman(kSoviet), {"AimCrouching"}, 65),
          Man("Pose.Reload", WinterRifleman(kFinn), {"MusketLoaded"}, 50),
          Man("Pose.Charge", Rifleman(kSoviet), {"BayonetCharge", 1, 4.6f}, 70),
          Man("Pose.Rocket", RocketMan(kFinn), {"Aim"}, 65),
          Man("Pose.AxeRaised", Rifleman(kFinn), {"AxeSwing", 0.6f}),
          Man("Pose.AxeDown", Rifleman(kFinn), {"AxeSwing", 1}, 60),
          Man("Pose.Pistol", Officer(kFinn), {"Aim"}, 60),
          Man("Pose.Saber", Officer(kSoviet), {"Saber", 0.3f}, 60),
          Man("Pose.Rammer", GunCrew(kSoviet), {"ArtilleristAttack"}, 60),
          Man("Pose.Sit", Rifleman(kFinn), {"Sitting"}, 60),
          Man("Pose.Dead", Rifleman(kSoviet), {"Dead"})};
}

std::vector<Tableau> Animals() {
  // Arguments are speed and then seconds. Whatever moves is turned to 80 degrees, nearly side-on,
  // and whatever stands to 40. The two reindeer share a name but differ in coat and pace.
  return {Beast("Stand", Animal::kBayHorse, 0, 0.1f),     Beast("Walk", Animal::kGreyHorse, 1.6f, 1.5f),
          Beast("Trot", Animal::kBayHorse, 4, 1.6f),      Beast("Gallop", Animal::kBayHorse, 9, 1.5f),
          Beast("Rider", Animal::kGreyHorse, 0, 1, true), Beast("Charge", Animal::kBayHorse, 9, 1.75f, true),
          Beast("Reindeer", Animal::kReindeer, 0, 0.1f),  Beast("Reindeer", Animal::kPaleReindeer, 3, 1.5f)};
}

std::vector<Tableau> Hands() {
  using H = PlayerHands;
  // Rows for the same thing differ only in flag and time, such as the bolt at 0.68 seconds or the
  // butt at 0.33. Without an action the thing is simply held.
  return {InHand("Rifle", &H::Rifle),
          InHand("Rifle.Aim", &H::Rifle, {"Aiming"}),
          InHand("Rifle.Bolt", &H::Rifle, {"Fire", 0.68f}),
          InHand("Rifle.Reload", &H::Rifle, {"Reload", 2}),
          InHand("Rifle.Butt", &H::Rifle, {"Melee", 0.33f}),
          InHand("Rifle.Bayonet", &H::Rifle, {"Bayonet", 0.46f}),
          InHand("SniperRifle", &H::SniperRifle),
          InHand("Suomi", &H::Suomi),
          InHand("Mp40", &H::Mp40),
          InHand("Mp40.Aim", &H::Mp40, {"Aiming"}),
          InHand("Ppsh41.Magazine", &H::Ppsh41, {"ChangeMagazine", 0.5f}),
          InHand("Dp27", &H::Dp27),
          InHand("Dp27.Aim", &H::Dp27, {"Aiming"}),
          InHand("Mg42", &H::Mg42),
          InHand("Panzerfaust", &H::Panzerfaust),
          InHand("Panzerschreck", &H::Panzerschreck),
          InHand("Saber", &H::Saber),
          InHand("Saber.Raise", &H::Saber, {"AttackRaise"}),
          InHand("Saber.Parry", &H::Saber, {"Parry"}),
          InHand("Revolver.Aim", &H::Revolver, {"Aim"}),
          InHand("FlarePistol", &H::FlarePistol),
          InHand("Hammer", &H::Hammer),
          InHand("Lantern", &H::Lantern),
          InHand("Mine", &H::Mine),
          InHand("Torch", &H::Torch),
          InHand("PzB39", &H::PzB39),
          InHand("Ptrd41", &H::Ptrd41),
          InHand("LahtiL39", &H::LahtiL39)};
}

}  // namespace

std::vector<Tableau> FigureTableaux() {
  std::vector<Tableau> all;
  // The order of the groups is the order in which the figures are photographed.
  for (const auto& group : {Outfits(), Poses(), Animals(), Hands()}) all.insert(all.end(), group.begin(), group.end());
  return all;
}

}  // namespace motti::gallery
