#include "platform/physics/internal/simulation.h"

#include "platform/core/internal/scheduler.h"

namespace motti {
namespace {

// What is left of a bouncing round's speed, away from a surface and along it.
constexpr float kRebound = 0.2f;
constexpr float kGlance = 0.6f;
constexpr float kRoundClearance = 0.02f;
constexpr float kRoundRestingSpeed = 0.3f;
// Bodies awake at the start of a step, below which listing its touches is not worth waking a helper.
constexpr std::size_t kFewestAwakeForAHelper = 64;
// Colliders between the steps of asking ahead for what following a moved one reads.
constexpr std::size_t kFetchStage = 2;
// Bodies fetched ahead in the step's first loop over them.
constexpr std::size_t kBodiesAhead = 4;

// Degrees that a body must turn by for physics to follow it.
constexpr float kLeastTurn = 0.01f;

// Whether the angle between two rotations exceeds kLeastTurn. Bodies turn by much more or much less, so its arc tangent
// is worked out only near that bound: the tangent of half the bound is 8.73e-5, and twice or half that lies far beyond
// what rounding blurs.
bool TurnedBeyondTheLeast(Quat from, Quat to) {
  const Quat turn = Inverse(from) * to;
  const float sine = Length({turn.x, turn.y, turn.z});
  const float cosine = std::abs(turn.w);
  if (sine > 1.75e-4f * cosine) return true;
  if (sine < 4.4e-5f * cosine) return false;
  return AngleBetween(from, to) > kLeastTurn;
}

BodyState* NearestBody(Ref<Object> object) {
  for (; object; object = object->Parent()) {
    const Ref<Body> body = object->Get<Body>();
    if (body && body->IsRunning()) return &body->State();
  }
  return nullptr;
}

Solid PlaceOf(const ColliderState& collider) {
  if (!collider.IsGround()) return Solid::Of(collider.Form, collider.Self().WorldPose());
  const Vec3 half_size = collider.Ground->Size() / 2.0f;
  return {collider.Ground->Origin() + half_size, kUnturned, half_size};
}

template <class T, class State>
void Queue(std::vector<Ref<T>>& queue, State& state, bool State::*awaits) {
  if (!std::exchange(state.*awaits, true)) queue.push_back(state.Owner);
}

// The queue may grow meanwhile. Before each is served, ahead(i) may ask for what those after it will read.
template <class T, class State, class Serve, class Ahead>
void Drain(std::vector<Ref<T>>& queue, bool State::*awaits, Serve serve, Ahead ahead) {
  for (std::size_t i = 0; i < queue.size(); ++i) {
    ahead(i);
    T* component = queue[i].Find();
    if (!component) continue;
    component->State().*awaits = false;
    if (component->IsRunning()) serve(component->State());
  }
  queue.clear();
}

template <class T, class State, class Serve>
void Drain(std::vector<Ref<T>>& queue, bool State::*awaits, Serve serve) {
  Drain(queue, awaits, serve, [](std::size_t) {});
}

// Applies drag, gravity and the step's forces to the velocities.
void Accelerate(BodyState& body) {
  const BodySettings& settings = body.Settings;
  btRigidBody& rigid = body.Rigid;
  const Vec3 gravity = settings.Gravity ? kDown * kGravity : kZero;
  const Vec3 velocity = body.Velocity() * Clamp01(1 - settings.Drag * kStepTime) +
                        (std::exchange(body.Force, kZero) / settings.Mass + gravity) * kStepTime;
  const Frozen& frozen = settings.Constraints;
  body.VelocityBefore = velocity * Vec3(!frozen.MoveX, !frozen.MoveY, !frozen.MoveZ);
  rigid.setLinearVelocity(ToBullet(body.VelocityBefore));

  const btMatrix3x3& axes = rigid.getWorldTransform().getBasis();
  const btVector3 spin = rigid.getAngularVelocity() * Clamp01(1 - settings.AngularDrag * kStepTime) +
                         rigid.getInvInertiaTensorWorld() * ToBullet(std::exchange(body.Torque, kZero)) * kStepTime;
  rigid.setAngularVelocity(axes * ((spin * axes) * btVector3(!frozen.Pitch, !frozen.Heading, !frozen.Roll)));
}

// Fetches ahead what accelerating a body reads and writes.
void FetchForAccelerating(const BodyState& body) {
  __builtin_prefetch(&body.Settings, 1);
  __builtin_prefetch(&body.Undo, 1);
  __builtin_prefetch(&body.Rigid.getWorldTransform(), 1);
  __builtin_prefetch(&body.Rigid.getInvInertiaTensorWorld(), 1);
  __builtin_prefetch(&body.Rigid.getLinearVelocity(), 1);
  __builtin_prefetch(&body.Rigid.getAngularVelocity(), 1);
  __builtin_prefetch(&body.Force, 1);
}

// The body need not follow a pose that physics gave it, so it does not hear of this move; any later one it hears of,
// since its pose is read here. A body at rest is given the pose it holds, and neither it nor its colliders hear of
// anything.
void TakePose(BodyState& body, Vec3 position, Quat rotation) {
  Object& object = body.Self();
  body.Undo = {object.Position() - position, object.Rotation() * Inverse(rotation)};
  const bool awaited = std::exchange(body.AwaitsPlacing, true);
  object.SetPoseUnlessHeld(position, rotation);
  body.Known = object.WorldPose();
  body.AwaitsPlacing = awaited;
}

}  // namespace

void Simulation::Add(ColliderState& collider) {
  collider.Of = &collider.Self();
  collider.Serial = ++last_serial_;
  if (collider.IsGround()) {
    collider.Ground = collider.Self().Get<Terrain>();
    collider.Placed = PlaceOf(collider);
    index_.AddGround(collider);
  }
  Regroup(collider);
}

void Simulation::Remove(ColliderState& collider) {
  const bool bore_weight = collider.IsGround() || collider.Fixture || collider.Footing;
  Leave(collider);
  index_.Remove(collider);
  if (bore_weight) WakeAround(collider.Placed.Centre, collider.Placed.Reach());
}

void Simulation::Regroup(ColliderState& collider) { Queue(regrouped_, collider, &ColliderState::AwaitsRegroup); }

void Simulation::NoteMoved(ColliderState& collider) {
  Queue(moved_colliders_, collider, &ColliderState::AwaitsPlacing);
}

void Simulation::Add(BodyState& body) {
  body.Spent = false;
  body.Touching = 0;
  body.Self().SetDrawLag(&body.Lag);
  for (const Ref<Collider>& collider : body.Self().GetAllInChildren<Collider>()) Regroup(collider->State());
  Rebuild(body);
}

void Simulation::Remove(BodyState& body) {
  sleepers_.Forget(body);
  while (!body.Members.empty()) {
    Regroup(*body.Members.back());
    Leave(*body.Members.back());
  }
  Rebuild(body);
  body.Force = body.Torque = kZero;
  body.Self().SetDrawLag(nullptr);
}

void Simulation::Rebuild(BodyState& body) {
  solver_.RemoveRigid(body);
  for (ColliderState* collider : body.Solids) solver_.RemoveFixture(*collider);
  body.Solids.clear();
  body.Undo = body.Lag = {};
  if (std::exchange(body.Moving, false)) std::erase(moving_, &body);
  Queue(rebuilt_, body, &BodyState::AwaitsRebuild);
}

void Simulation::NoteMoved(BodyState& body) { Queue(moved_bodies_, body, &BodyState::AwaitsPlacing); }

std::optional<ColliderIndex::Found> Simulation::Cast(const Ray& ray, LayerSet layers, const Object* ignoring,
                                                     const ColliderState* passed) {
  CatchUp();
  return index_.Cast(ray, layers, ignoring, passed);
}

void Simulation::Step() {
  workers_.Rouse();  // for the solver's loops, soon after
  CatchUp();
  for (ColliderState* ground : index_.Grounds()) FollowGroundEdits(*ground);
  StepRigidBodies();
  NoteNewTouches();
  CatchUp();
  // A copy, because a round that comes to rest leaves the list.
  for (BodyState* body : std::vector(moving_)) {
    if (!body->IsRigid()) Fly(*body);
  }
  CatchUp();
  Deliver();
}

void Simulation::EndFrame() {
  const float behind = 1 - World::Current().StepRemainder();
  for (BodyState* body : moving_) {
    body->Lag = {body->Undo.Shift * behind, Slerp(kUnturned, body->Undo.Turn, behind)};
  }
}

void Simulation::CatchUp() {
  while (!regrouped_.empty() || !rebuilt_.empty() || !moved_bodies_.empty() || !moved_colliders_.empty()) {
    Drain(regrouped_, &ColliderState::AwaitsRegroup, [this](ColliderState& collider) { Join(collider); });
    FollowMovedColliders();
    Drain(rebuilt_, &BodyState::AwaitsRebuild, [this](BodyState& body) { Assemble(body); });
    Drain(moved_bodies_, &BodyState::AwaitsPlacing, [this](BodyState& body) { Follow(body); });
  }
}

// After a step hundreds of colliders have moved, and what following each reads lies far apart and far from the last:
// the queue asks for the component a few colliders ahead, for its collider's state once that has come, and for its
// object's pose and its leaf in the index once that has.
void Simulation::FollowMovedColliders() {
  const auto ahead = [this](std::size_t i) {
    const std::size_t count = moved_colliders_.size();
    if (i + 3 * kFetchStage < count) __builtin_prefetch(moved_colliders_[i + 3 * kFetchStage].Find());
    if (i + 2 * kFetchStage < count) {
      if (const Collider* coming = moved_colliders_[i + 2 * kFetchStage].Find()) {
        const char* lines = reinterpret_cast<const char*>(&coming->State());
        for (std::size_t line = 0; line < sizeof(ColliderState); line += 64) __builtin_prefetch(lines + line, 1);
      }
    }
    if (i + kFetchStage < count) {
      if (const Collider* coming = moved_colliders_[i + kFetchStage].Find()) {
        coming->Self().FetchPose();
        if (const btDbvtNode* leaf = coming->State().Leaf) __builtin_prefetch(leaf, 1);
      }
    }
  };
  const auto follow = [this](ColliderState& collider) { Follow(collider); };
  Drain(moved_colliders_, &ColliderState::AwaitsPlacing, follow, ahead);
}

void Simulation::Leave(ColliderState& collider) {
  collider.HitsWantedAt = 0;  // its body may change
  solver_.RemoveFixture(collider);
  BodyState* body = std::exchange(collider.OfBody, nullptr);
  if (!body) return;
  if (!collider.IsTrigger) sleepers_.Regrouped(*body);
  std::erase(body->Members, &collider);
  if (!collider.IsTrigger) Rebuild(*body);
}

void Simulation::Join(ColliderState& collider) {
  Leave(collider);
  collider.OnLayer = collider.Self().GetLayer();
  collider.Scale = collider.Self().WorldPose().Scale;
  collider.Placed = PlaceOf(collider);
  index_.Place(collider);
  index_.Watch(collider);
  if (collider.IsGround()) return;

  collider.OfBody = NearestBody(collider.Self());
  if (collider.OfBody) {
    collider.OfBody->Members.push_back(&collider);
    if (!collider.IsTrigger) sleepers_.Regrouped(*collider.OfBody);
  }
  if (collider.IsTrigger) return;

  if (!collider.IsRound()) Solver::MakeConvex(collider);
  if (collider.OfBody) {
    Rebuild(*collider.OfBody);
  } else {
    solver_.AddFixture(collider);
    WakeAround(collider.Placed.Centre, collider.Placed.Reach());
  }
}

void Simulation::Assemble(BodyState& body) {
  body.Known = body.Self().WorldPose();
  if (body.Settings.Swept == Sweep::kNone) {
    std::ranges::copy_if(body.Members, std::back_inserter(body.Solids), std::not_fn(&ColliderState::IsTrigger));
  }
  if (!body.IsRigid() || body.Carries) {
    for (ColliderState* collider : body.Solids) {
      solver_.AddFixture(*collider);
      WakeAround(collider->Placed.Centre, collider->Placed.Reach(), &body);
    }
  }
  if (!body.IsFree()) return;
  body.Moving = true;
  moving_.push_back(&body);
  if (!body.IsRigid()) return;

  solver_.AddRigid(body);
  sleepers_.Note(body);
  body.Depth = 0;
  for (BodyState* above = &body; (above = NearestBody(above->Self().Parent())); ++body.Depth) {
    if (!std::exchange(above->Carries, true)) Rebuild(*above);
  }
}

void Simulation::Follow(ColliderState& collider) {
  if (DistanceSquared(collider.Self().WorldPose().Scale, collider.Scale) > 1e-8f) return Join(collider);

  const Solid before = std::exchange(collider.Placed, PlaceOf(collider));
  const Solid& now = collider.Placed;
  const bool moved = before.Centre != now.Centre || before.Rotation != now.Rotation;
  // Where it was placed as it is now, the index holds it already, and has its overlaps looked for if they need be. A
  // sphere that only turned is placed as it was: neither its box nor what it overlaps turns with it.
  const bool turned_only = now.IsSphere() && before.IsSphere() && before.Centre == now.Centre;
  if ((moved && !turned_only) || before.HalfSize != now.HalfSize || before.Radius != now.Radius) {
    if (index_.Place(collider)) sleepers_.Moved(collider);
  }
  solver_.MoveMember(collider);
  if (!collider.Fixture || !moved) return;
  solver_.MoveFixture(collider);
  WakeAround(collider.Bounds, collider.OfBody);
}

void Simulation::Follow(BodyState& body) {
  const Pose& pose = body.Self().WorldPose();
  // Facing the same way again, as many do every step, must not keep a body awake.
  const bool turned = pose.Rotation != body.Known.Rotation && TurnedBeyondTheLeast(pose.Rotation, body.Known.Rotation);
  if (body.Rigid.isInWorld() && (turned || pose.Position != body.Known.Position)) solver_.MoveRigid(body);
}

void Simulation::WakeAround(Vec3 centre, Vec3 reach, const BodyState* except) {
  WakeAround(btDbvtVolume::FromMM(ToBullet(centre - reach), ToBullet(centre + reach)), except);
}

void Simulation::WakeAround(const btDbvtVolume& box, const BodyState* except) {
  sleepers_.ForEachIn(box, [except](BodyState& body) {
    if (&body != except && body.Rigid.isInWorld() && !body.Rigid.isActive()) body.Rigid.activate(true);
  });
}

void Simulation::FollowGroundEdits(ColliderState& ground) {
  const Terrain& terrain = *ground.Ground;
  const Vec3 cell = Level(terrain.Size()) / (terrain.HeightResolution() - 1.0f);
  for (const TerrainEdit& edit :
       terrain.Edits().subspan(std::exchange(ground.GroundEditsSeen, terrain.Edits().size()))) {
    if (edit.What != TerrainEdit::Of::kHeights) continue;
    const Vec3 half_size = cell * Vec3(edit.Where.Columns + 1, 0, edit.Where.Rows + 1) / 2.0f;
    const Vec3 corner = terrain.Origin() + cell * Vec3(edit.Where.Column - 1, 0, edit.Where.Row - 1);
    WakeAround(corner + half_size, AtHeight(half_size, 2 * terrain.Size().y));
    index_.Watch(ground);
  }
}

void Simulation::StepRigidBodies() {
  awake_.clear();
  // Each body is the step's first reading of it; the next few are fetched meanwhile.
  for (std::size_t i = 0; i < moving_.size(); ++i) {
    if (i + kBodiesAhead < moving_.size()) FetchForAccelerating(*moving_[i + kBodiesAhead]);
    BodyState* body = moving_[i];
    body->Undo = {};
    body->VelocityBefore = kZero;
    if (!body->IsRigid() || !body->Rigid.isActive()) continue;
    Accelerate(*body);
    awake_.push_back(body);
  }
  solver_.Step(awake_);

  // The solver wakes bodies that are pushed. Passengers take their poses first, while their carrier is still where the
  // solver saw it, and are then carried along. Meanwhile a helper lists the step's touches, which moves do not change.
  const auto take_poses = [this] {
    awake_.clear();
    for (BodyState* body : moving_) {
      if (!body->IsRigid()) continue;
      if (body->Rigid.isActive()) {
        awake_.push_back(body);
      } else {
        sleepers_.Note(*body);
      }
    }
    if (std::ranges::any_of(awake_, &BodyState::Depth))
      std::ranges::stable_sort(awake_, std::greater(), &BodyState::Depth);
    for (BodyState* body : awake_) {
      const btTransform& place = body->Rigid.getWorldTransform();
      const Quat rotation = FromBullet(place.getRotation());
      TakePose(*body, FromBullet(place.getOrigin()) - Rotate(rotation, body->Centre), rotation);
    }
  };
  const auto list_touches = [this](std::size_t, std::size_t) { solver_.Touches(moving_, touches_); };
  if (awake_.size() < kFewestAwakeForAHelper) {
    take_poses();
    list_touches(0, 1);
  } else {
    workers_.Share(1, 1, list_touches, take_poses);
  }
}

void Simulation::Fly(BodyState& round) {
  Accelerate(round);
  const Vec3 velocity = round.Velocity();
  const Ray path{round.Self().Position(), Normalised(velocity), Length(velocity) * kStepTime};
  const auto solid = std::ranges::find(round.Members, false, &ColliderState::IsTrigger);
  std::optional<ColliderIndex::Found> hit;
  if (solid != round.Members.end() && path.Direction != kZero) {
    const LayerSet partners = Layers.PartnersOf((*solid)->Self().GetLayer());
    // Its path sets out from within its own collider, which is not looked at: the round is ignored.
    hit = index_.Cast(path, partners, &round.Self(), *solid);
    // One that set out under the ground meets it at once.
    ColliderState* ground = hit ? nullptr : index_.GroundAt(path.From);
    if (ground && partners.Has(ground->Self().GetLayer())) {
      const Surface surface = ground->Ground->SurfaceAt(path.From.x, path.From.z);
      if (path.From.y < surface.Height) hit = {ground, {0, surface.Normal}};
    }
  }
  const Vec3 spin = FromBullet(round.Rigid.getAngularVelocity());
  const Quat rotation = AboutAxis(spin, Degrees(Length(spin)) * kStepTime) * round.Self().Rotation();
  const std::uint32_t touched = std::exchange(round.Touching, hit ? hit->What->Serial : 0);
  if (!hit) return TakePose(round, path.From + velocity * kStepTime, rotation);

  const Vec3 normal = hit->Where.Normal;
  const Vec3 point = path.From + path.Direction * hit->Where.Distance;
  TakePose(round, point + normal * kRoundClearance, rotation);
  if (!round.Spent && touched != round.Touching) NoteImpact({*solid, hit->What, point, normal, true});

  round.Spent = round.Settings.Swept == Sweep::kOneContact;
  const Vec3 inwards = normal * Dot(velocity, normal);
  const Vec3 onwards = round.Spent ? kZero : (velocity - inwards) * kGlance - inwards * kRebound;
  round.Rigid.setLinearVelocity(ToBullet(onwards));
  if (hit->What->IsGround() && normal.y > 0 && Length(onwards) < kRoundRestingSpeed) round.Owner.Sleep();
}

void Simulation::NoteNewTouches() {
  std::vector<std::uint64_t> touching;
  std::vector<std::uint64_t> begun;
  for (const Touch& touch : touches_) {
    const auto [low, high] = std::minmax(touch.A->Serial, touch.B->Serial);
    const std::uint64_t pair = std::uint64_t{high} << 32 | low;
    if (!std::ranges::binary_search(touching_, pair)) {
      if (!touch.Firm || std::ranges::find(begun, pair) != begun.end()) continue;
      begun.push_back(pair);
      NoteImpact(touch);
    }
    touching.push_back(pair);
  }
  std::ranges::sort(touching);
  touching_ = std::move(touching);
}

void Simulation::NoteImpact(const Touch& touch) {
  const auto velocity = [](const ColliderState& of) {
    return of.OfBody && of.OfBody->Moving ? of.OfBody->VelocityBefore : kZero;
  };
  const auto note = [&](const ColliderState& own, const ColliderState& other, Vec3 normal) {
    impacts_.push_back({&own.Self(),
                        &own.BodyObject(),
                        {other.Self(), other.BodyObject(), touch.Point, normal, velocity(own), velocity(other)}});
  };
  note(*touch.A, *touch.B, touch.Normal);
  note(*touch.B, *touch.A, -touch.Normal);
}

// Objects are only destroyed at the end of a frame, so these pointers hold whatever the hooks do.
void Simulation::Deliver() {
  Scheduler& scheduler = Scheduler::Current();
  index_.TakePassages(passages_);
  const auto enter = [&scheduler](Object& own, Object& other) {
    scheduler.Deliver(own, Hook::kEntered, "Entered", [&other](Component& to) { to.Entered(other); });
  };
  const auto leave = [&scheduler](Object& own, Object& other) {
    scheduler.Deliver(own, Hook::kLeft, "Left", [&other](Component& to) { to.Left(other); });
  };
  // In a pulse of the detectors tens of thousands pass, most of them things that no other passage this step met:
  // both objects are asked for a few passages ahead, so that they come in while the hooks before them run.
  constexpr std::size_t kFetchedAhead = 8;
  for (std::size_t i = 0; i < passages_.size(); ++i) {
    if (i + kFetchedAhead < passages_.size()) {
      __builtin_prefetch(passages_[i + kFetchedAhead].A);
      __builtin_prefetch(passages_[i + kFetchedAhead].B);
    }
    const auto [a, b, entered] = passages_[i];
    if (!a) continue;  // unheard on both sides
    if (entered) {
      enter(*a, *b);
      enter(*b, *a);
    } else {
      leave(*a, *b);
      leave(*b, *a);
    }
  }
  for (const Impact& impact : std::exchange(impacts_, {})) {
    const auto hit = [&](Component& to) { to.Hit(impact.Seen); };
    scheduler.Deliver(*impact.Own, Hook::kHit, "Hit", hit);
    if (impact.OwnBody != impact.Own) scheduler.Deliver(*impact.OwnBody, Hook::kHit, "Hit", hit);
  }
}

}  // namespace motti
