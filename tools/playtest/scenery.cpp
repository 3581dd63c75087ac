// The commands that set a stage, and look at it.
#include <algorithm>

#include "platform/core/template.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/terrain/terrain.h"
#include "playtest/commands.h"
#include "playtest/staging.h"
#include "terrain/tree_felling.h"

namespace motti::playtest {
namespace {

// GoTo adds this to the player's height for the point he looks at, so his view stays about level
// however high or low the target lies.
constexpr float kEyeHeight = 1.65f;

// Where one would aim at it.
Vec3 MiddleOf(const Object& object) {
  // The shape's centre is in the object's own space and has to be taken to the world. Without a
  // collider the object's position must do.
  const Ref<Collider> collider = object.Get<Collider>();
  return collider ? object.ToWorld(collider->GetShape().Centre) : object.Position();
}

constexpr std::string_view kOnlooker = "Onlooker";

// Keeps a camera on its subject.
class Onlooker final : public Component {
 public:
  // Looks at a point a fifth of the distance above the subject's position, at most 1.2 m: 0.6 m
  // from 3 m away, 1.2 m from 10 m. It then backs off along the view by Distance. Facing comes
  // after placing, because keeping clear of the ground may have moved the eye off that line. With
  // no subject left, the camera stays where it was.
  void Aim() {
    if (!Subject) return;
    const Vec3 centre = Subject->Position() + kUp * std::min(1.2f, Distance * 0.2f);
    Self().SetPosition(AboveGround(centre - Rotate(FromAngles(Pitch, Heading, 0), kForward) * Distance, 0.3f));
    Self().Face(centre);
  }

  Ref<Object> Subject;
  float Distance = 0;
  float Heading = 0;
  float Pitch = 0;

 private:
  // Follows the subject's place only. Heading was fixed when Look set it, so the camera does not
  // swing round when the subject turns.
  void Frame() override { Aim(); }
};

// The player, or else the camera.
Ref<Object> Viewer() {
  if (const Ref<Object> player = Player()) return player;
  // Null when the scene has neither player nor camera, so callers check for it and fall back on
  // the origin.
  return Camera::Front() ? &Camera::Front()->Self() : nullptr;
}

Object& RequirePlayer() {
  if (!Player()) Fail("expected a player, found none in this scene");
  return *Player();
}

void SetShown(Line& line, bool shown) {
  const std::string name = line.Word("an object");
  const Ref<Object> object = FindObject(name);
  if (!object) Fail("expected an object \"{}\", found none", name);
  object->SetShown(shown);
}

}  // namespace

// Active objects whose name or tag matches, nearest to the viewer first, or nearest to the origin
// without one. An empty result is no failure here; Nearest makes it one.
std::vector<Object*> ObjectsCalled(std::string_view name) {
  std::vector<Object*> found;
  World::Current().ForEachObject([&](Object& object) {
    if (object.IsActive() && (object.Name() == name || object.GetTag().Name == name)) found.push_back(&object);
  });
  const Vec3 here = Viewer() ? Viewer()->Position() : kZero;
  // Squared distances sort the same as distances. The stable sort leaves equally distant objects
  // in the world's own order, so the choice between them does not waver.
  std::ranges::stable_sort(found, {}, [&](const Object* object) { return DistanceSquared(object->Position(), here); });
  return found;
}

Object& Nearest(std::string_view name) {
  const std::vector<Object*> found = ObjectsCalled(name);
  if (found.empty()) Fail("expected an object with the name or tag \"{}\", found none", name);
  return *found.front();
}

// Reads "battle SCENE soldiers=40 side=2" into a map, where a key given twice keeps its last
// value. Keys are not checked here; Apply refuses the unknown ones.
void Battle(Session& session, Line& line) {
  const std::string scene = line.Word("a scene");
  std::map<std::string, int> settings;
  while (line.HasMore()) {
    const std::string setting = line.Word("");
    const std::size_t sign = setting.find('=');
    if (sign == setting.npos) Fail("expected KEY=N, found \"{}\"", setting);
    settings[setting.substr(0, sign)] = RoundToInt(static_cast<float>(ToNumber(setting.substr(sign + 1))));
  }
  EnterBattle(session, scene, settings);
}

void SpawnAhead(Session& session, Line& line) {
  const std::string name = line.Word("a template");
  const Template* made = Template::Find(name);
  if (!made) Fail("there is no template \"{}\"", name);
  const float ahead = line.Number("metres");
  const float aside = line.NumberOr(0);
  const float turn = line.NumberOr(0);
  const Ref<Object> viewer = Viewer();
  const float heading = viewer ? viewer->Heading() : 0;
  // The offset is in the viewer's frame: x to his right, z ahead. "spawn NAME 10 -2 90" puts it 10
  // m ahead and 2 m to the left, and for a viewer heading 30 it faces 120. Only the heading
  // counts, so looking up or down does not change the spot.
  const Vec3 spot = (viewer ? viewer->Position() : kZero) + Rotate(FromHeading(heading), {aside, 0, ahead});
  // On a lake it begins at the surface.
  World::Current().Unnoted(
      [&] { Spawn(made, AtHeight(spot, std::max(OnGround(spot).y, 0.0f)), FromHeading(heading + turn)); });
  session.Advance();
}

void GoTo(Session& session, Line& line) {
  const Vec3 from = RequirePlayer().Position();
  const std::string name = line.Word("an object");
  // Takes whatever word comes next as the number, so the metres have to stand before "if found".
  const float metres = line.NumberOr(2);
  // "if found" stages a step that a run may already have made unneeded.
  const bool only_if_found = line.Takes("if");
  if (only_if_found && !line.Takes("found")) Fail("expected \"if found\"");
  // Both words have been read by now, so RunLine's check for leftover words still passes. The
  // player stays put and no frame goes by.
  if (only_if_found && ObjectsCalled(name).empty()) return;
  const Vec3 target = Nearest(name).Position();
  // The level direction from the target back to the player, so he stops on the side he came from:
  // from x = 0 to a target at x = 10 with 2 metres, he ends at x = 8. If he is right above or on
  // the target there is no direction, and -kForward stands in for it.
  const Vec3 away = Normalised(Level(from - target));
  PlacePlayer(OnGround(target + (away == kZero ? -kForward : away) * metres));
  TurnPlayerTo(AtHeight(target, Player()->Position().y + kEyeHeight));
  // Long enough for triggers to report him.
  session.Advance(3);
}

void Shift(Session& session, Line& line) {
  const Object& player = RequirePlayer();
  const float right = line.Number("the metres to his right");
  // Offsets are in the player's own frame, so "shift -3 5" is 3 m to his left and 5 m ahead of the
  // way he faces, set on the ground there.
  PlacePlayer(OnGround(player.ToWorld({right, 0, line.NumberOr(0)})));
  session.Advance(3);
}

void Fell(Session& session, Line& line) {
  const float reach = line.Number("metres");
  FellTreesAround(RequirePlayer().Position(), reach);
  session.Advance();
}

void Kill(Session& session, Line& line) {
  const std::string name = line.Word("a name or a tag");
  const float reach = line.Number("metres");
  const Vec3 here = RequirePlayer().Position();
  std::vector<Object*> near = ObjectsCalled(name);
  // Measured from the player; a man exactly at `reach` is kept. If nobody is left the command does
  // nothing, and objects that are no soldiers are passed over by KillSoldiers.
  std::erase_if(near, [&](const Object* object) { return Distance(object->Position(), here) > reach; });
  KillSoldiers(near);
  session.Advance();
}

void Face(Session& session, Line& line) {
  // Called only for its check, as TurnPlayerTo uses the player without one.
  RequirePlayer();
  TurnPlayerTo(MiddleOf(Nearest(line.Word("an object"))));
  session.Advance();
}

// One onlooker at a time: the earlier one goes first, also for "off". Its name is cleared so that
// a search for kOnlooker can only meet the new one, whenever Destroy takes effect.
void Look(Session&, Line& line) {
  if (const Ref<Object> earlier = FindObject(kOnlooker)) {
    earlier->SetName("");
    earlier->Hide();
    earlier->Destroy();
  }
  if (line.Takes("off")) return;

  Object& subject = Nearest(line.Word("an object"));
  // Must be read before the new camera is added, or Front could answer with the onlooker itself.
  const Ref<Camera> own = Camera::Front();
  Object& eye = NewObject(kOnlooker);
  Onlooker& onlooker = eye.Add<Onlooker>();
  onlooker.Subject = subject;
  onlooker.Distance = line.NumberOr(10);
  // The camera looks along Heading, so adding 180 sets it before the subject's face, and the 35
  // swings it aside: a subject heading 90 gives 305.
  onlooker.Heading = subject.Heading() + 180 + line.NumberOr(35);
  onlooker.Pitch = line.NumberOr(15);
  // No frame passes in this command, so without this call a shot on the next line would see the
  // camera unplaced.
  onlooker.Aim();

  Camera& camera = eye.Add<Camera>();
  camera.Order = 1000;
  camera.FieldOfView = 45;
  // Never nearer than the game's own clip, and far enough to see past the subject: watching from
  // 500 m gives at least 1500.
  camera.FarClip = std::max(own ? own->FarClip : camera.FarClip, onlooker.Distance * 3);
  if (own) camera.Layers = own->Layers.Without(own->CloseLayers);
}

// Prints nearest first. No match prints nothing and does not fail the script.
void Where(Session&, Line& line) {
  for (const Object* object : ObjectsCalled(line.Word("a name or a tag"))) {
    const Vec3 at = object->Position();
    fmt::print("\"{}\" at {:.1f} {:.1f} {:.1f} heading {:.0f}, {:.1f} m away\n", object->Name(), at.x, at.y, at.z,
               object->Heading(), Viewer() ? Distance(at, Viewer()->Position()) : 0);
  }
}

void Census(Session&, Line& line) {
  const int rows = line.HasMore() ? static_cast<int>(line.Number("a count of rows")) : 20;
  std::map<std::string, std::pair<int, int>> counts;  // name: top-level objects, and all of them with their children
  World::Current().ForEachObject([&](Object& object) {
    // Climbs to the topmost ancestor and counts the object under that one's name. A tank with two
    // child parts adds 1 to `roots` and 3 to `all`.
    Object* top = &object;
    while (top->Parent()) top = &*top->Parent();
    auto& [roots, all] = counts[std::string(top->Name())];
    roots += top == &object;
    ++all;
  });
  std::vector<std::pair<std::string, std::pair<int, int>>> sorted(counts.begin(), counts.end());
  // Largest total first. The sort is not stable, so rows with equal totals may come in either
  // order.
  std::ranges::sort(sorted, std::greater{}, [](const auto& row) { return row.second.second; });
  for (int row = 0; row < std::min<int>(rows, static_cast<int>(sorted.size())); ++row)
    fmt::print("{:6} {:6}  {}\n", sorted[row].second.first, sorted[row].second.second, sorted[row].first);
}

void ShowObject(Session&, Line& line) { SetShown(line, true); }

void HideObject(Session&, Line& line) { SetShown(line, false); }

}  // namespace motti::playtest
