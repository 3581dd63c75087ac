#include "platform/core/object.h"

#include <cxxabi.h>

#include <bit>
#include <cstring>

#include "platform/core/internal/lanes.h"
#include "platform/core/internal/scheduler.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace motti {
namespace {

// The carrier of a delayed destruction.
class Fuse final : public Component {
 public:
  void BurnDown() { Self().Destroy(); }
};

// Of unit length, as every object's rotation is kept; none at all stands for no turn.
Quat UnitRotation(Quat rotation, float length) { return length > 0 ? rotation / length : kUnturned; }

// Out of the way of the setters, which every step takes many times.
[[noreturn, gnu::cold, gnu::noinline]] void RaiseNotFinite(const std::string& name, std::string_view what) {
  RaiseFault(fmt::format("\"{}\" was given a {} that is not finite", name, what));
}

}  // namespace

Object::Object(std::string_view name, Object* parent) : name_(name) {
  Link(parent);
  if (parent) {
    layer_ = parent->layer_;
    active_ = parent->active_;
  }
  ++World::Current().object_count_;
}

Object::~Object() {
  while (!children_.empty()) delete children_.back();
  movers_.clear();
  while (!components_.empty()) components_.pop_back();
  Unlink();
  --World::Current().object_count_;
}

void Object::SetLayer(Layer layer) {
  if (std::exchange(layer_, layer) != layer) AnnounceRegrouped(false);
}

// Whether an object is active is kept in step with this flag, its doom and its parent's: many rules set the flag every
// frame, and the same again changes nothing.
void Object::SetShown(bool shown) {
  if (std::exchange(shown_, shown) != shown) UpdateActive();
}

void Object::Replay() {
  Hide();
  Show();
}

void Object::Destroy() { World::Current().doomed_.push_back(*this); }

void Object::DestroyAfter(float seconds) {
  const Ref<Fuse> fuse = Get<Fuse>();
  (fuse ? *fuse : Add<Fuse>()).CallAfter<&Fuse::BurnDown>(seconds);
}

Object& Object::AddChild(std::string_view name, Vec3 local_position, Vec3 local_angles) {
  Object* child = new Object(name, this);
  child->local_.Position = local_position;
  if (local_angles != kZero) child->local_.Rotation = FromAngles(local_angles);
  return *child;
}

Object& Object::Root() { return parent_ ? parent_->Root() : *this; }

void Object::SetParent(Ref<Object> parent) {
  if (parent.Find() == parent_) return;
  if (parent && parent->IsWithin(*this)) RaiseFault(fmt::format("\"{}\" cannot hang under itself", name_));

  const Pose pose = WorldPose();
  Unlink();
  Link(parent.Find());
  local_.Scale = parent_ ? pose.Scale / parent_->WorldPose().Scale : pose.Scale;
  SetPose(pose.Position, pose.Rotation);
  AnnounceRegrouped(true);
  UpdateActive();
}

Ref<Object> Object::FindChild(std::string_view name) const {
  for (Object* child : children_) {
    if (child->name_ == name) return child;
    if (const Ref<Object> found = child->FindChild(name)) return found;
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->WorldPose().ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Object::SetPoseUnlessHeld(Vec3 position, Quat rotation) {
  if (parent_) return SetPose(position, rotation);
  // What SetPose does at the top, with the rotation's length taken once. One that is not finite is never held: it
  // would read as no turn.
  const float length = glm::length(rotation);
  const Quat unit = UnitRotation(rotation, length);
  const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  if (std::isfinite(length) && same(local_.Position, position) && same(local_.Rotation, unit)) return;
  SetLocalPosition(position);
  SetUnitRotation(unit, length);
}

void Object::FaceAlong(Vec3 direction) {
  if (Normalised(direction) != kZero) SetRotation(Facing(direction));
}

void Object::SetLocalPosition(Vec3 position) {
  if (!IsFinite(position)) RaiseNotFinite(name_, "position");
  local_.Position = position;
  MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
  const float length = glm::length(rotation);
  SetUnitRotation(UnitRotation(rotation, length), length);
}

void Object::SetUnitRotation(Quat unit, float length) {
  if (!std::isfinite(length)) RaiseNotFinite(name_, "rotation");
  local_.Rotation = unit;
  MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
  local_.Scale = scale;
  MarkMoved();
}

Pose Object::DrawPose() const {
  Pose pose = WorldPose();
  for (const Object* object = this; object; object = object->parent_) {
    if (!object->draw_lag_) continue;
    const auto& [shift, turn] = *object->draw_lag_;
    const Vec3 pivot = object->Position();
    pose.Position = pivot + shift + Rotate(turn, pose.Position - pivot);
    pose.Rotation = turn * pose.Rotation;
  }
  return pose;
}

namespace {

std::vector<const std::type_info*>& EnrolledKinds() {
  static std::vector<const std::type_info*> kinds;
  return kinds;
}

}  // namespace

bool internal::EnrolComponentKind(const std::type_info& kind) {
  EnrolledKinds().push_back(&kind);
  return true;
}

std::string ComponentKindName(std::type_index kind) {
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(kind.name(), nullptr, nullptr, &status),
                                                        std::free);
  std::string name = status == 0 ? readable.get() : kind.name();
  constexpr std::string_view kOurs = "motti::";
  if (name.starts_with(kOurs)) name.erase(0, kOurs.size());
  return name;
}

std::vector<std::string> ComponentKinds() {
  std::vector<std::string> names;
  for (const std::type_info* kind : EnrolledKinds()) names.push_back(ComponentKindName(*kind));
  std::ranges::sort(names);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

void Object::Adopt(Component* component, std::uint8_t hooks) {
  World::Current().NoteComponent(typeid(*component));
  components_.emplace_back(component);
  component->object_ = this;
  component->hooks_ = hooks;
  if (hooks & ~hooks_ & 1 << static_cast<int>(Hook::kHit)) ++hit_listeners_gained_;
  hooks_ |= hooks;
  if (component->Overrides(Hook::kMoved)) movers_.push_back(component);
  Scheduler::Current().Enrol(*component);
}

Component* Object::Search(Test test) const {
  for (const auto& component : components_) {
    if (test(*component)) return component.get();
  }
  return nullptr;
}

Component* Object::SearchParents(Test test) const {
  Component* found = Search(test);
  return found || !parent_ ? found : parent_->SearchParents(test);
}

Component* Object::SearchChildren(Test test) const {
  Component* found = Search(test);
  for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
    found = (*child)->SearchChildren(test);
  }
  return found;
}

void Object::CollectChildren(Test test, std::vector<Component*>& found) const {
  for (const auto& component : components_) {
    if (test(*component)) found.push_back(component.get());
  }
  for (const Object* child : children_) child->CollectChildren(test, found);
}

void Object::Link(Object* parent) {
  parent_ = parent;
  (parent_ ? parent_->children_ : World::Current().roots_).push_back(this);
  if (!parent_) return;
  const std::size_t family = parent_->children_.size();
  if (family == kMostPlaces + 1) {
    // Too many to number: the family is marked moved as it was before it was numbered, child by child.
    for (Object* child : parent_->children_) child->place_ = kNoPlace;
    parent_->fresh_children_ = static_cast<std::uint32_t>(std::popcount(std::exchange(parent_->fresh_places_, 0)));
  }
  place_ = family <= kMostPlaces ? static_cast<std::uint8_t>(family - 1) : kNoPlace;
  if (!stale_) NoteFresh();
}

void Object::Unlink() {
  std::vector<Object*>& siblings = parent_ ? parent_->children_ : World::Current().roots_;
  const auto found = std::find(siblings.rbegin(), siblings.rend(), this).base() - 1;
  if (parent_ && !stale_) NoteStale();
  const std::size_t place = found - siblings.begin();
  siblings.erase(found);
  place_ = kNoPlace;
  if (!parent_ || siblings.size() > kMostPlaces) return;
  parent_->Renumber(siblings.size() == kMostPlaces ? 0 : place);
}

void Object::Renumber(std::size_t first) {
  fresh_children_ = 0;
  fresh_places_ &= first < kMostPlaces ? (std::uint64_t{1} << first) - 1 : ~std::uint64_t{0};
  for (std::size_t place = first; place < children_.size(); ++place) {
    Object& child = *children_[place];
    child.place_ = static_cast<std::uint8_t>(place);
    if (!child.stale_) fresh_places_ |= std::uint64_t{1} << place;
  }
}

void Object::NoteFresh() const {
  if (place_ != kNoPlace) {
    parent_->fresh_places_ |= std::uint64_t{1} << place_;
  } else {
    ++parent_->fresh_children_;
  }
}

void Object::NoteStale() const {
  if (place_ != kNoPlace) {
    parent_->fresh_places_ &= ~(std::uint64_t{1} << place_);
  } else {
    --parent_->fresh_children_;
  }
}

// The flags of the whole branch change before any hook runs, so that a hook never sees it half switched.
void Object::UpdateActive() {
  std::vector<Component*> changed;
  SpreadActive(changed);
  Scheduler::Current().Switch(changed);
}

void Object::SpreadActive(std::vector<Component*>& changed) {
  const bool active = shown_ && !doomed_ && (!parent_ || parent_->active_);
  if (active == active_) return;
  active_ = active;
  for (const auto& component : components_) {
    if (!active) component->StopAllLoops();
    changed.push_back(component.get());
  }
  for (Object* child : children_) child->SpreadActive(changed);
}

void Object::AnnounceRegrouped(bool with_children) {
  for (const auto& component : components_) {
    if (component->Overrides(Hook::kRegrouped) && component->running_) component->Regrouped();
  }
  if (!with_children) return;
  for (Object* child : children_) child->AnnounceRegrouped(true);
}

const Pose& Object::UpdatePose() const {
  if (parent_) {
#if defined(__SSE2__)
    lanes::PlaceWithin(parent_->WorldPose(), local_, world_);
#else
    PlaceWithin(parent_->WorldPose(), local_, world_);
#endif
    NoteFresh();
  } else {
    world_ = local_;
  }
  stale_ = false;
  return world_;
}

void Object::MarkMoved() {
  if (stale_) return;
  stale_ = true;
  if (parent_) NoteStale();
  // The children that are stale already are not looked at, nor read where the family is numbered: a man has many, and
  // few have been read since he last moved. Those to be marked are asked for at once, while its own movers hear of it.
  const bool numbered = children_.size() <= kMostPlaces;
  if (numbered) {
    for (std::uint64_t fresh = fresh_places_; fresh != 0; fresh &= fresh - 1) {
      const char* child = reinterpret_cast<const char*>(children_[std::countr_zero(fresh)]);
      __builtin_prefetch(child, 1);
      __builtin_prefetch(child + 64, 1);  // what marking it reads spans two lines
    }
  }
  // Only the engine's own parts hear of moves, so most objects have no such component, and a body a few of its many.
  for (Component* component : movers_) {
    if (component->running_) component->Moved();
  }
  // Marking one child changes no other's bit, so they are marked in their order. A child with no children and nothing
  // that hears of moves, as a figure's far view, is marked here: all that marking it would do is to turn its own bit.
  if (numbered) {
    for (std::uint64_t fresh = fresh_places_; fresh != 0; fresh &= fresh - 1) {
      Object& child = *children_[std::countr_zero(fresh)];
      if (child.children_.empty() && child.movers_.empty()) {
        child.stale_ = true;
        fresh_places_ &= ~(fresh & -fresh);
      } else {
        child.MarkMoved();
      }
    }
    return;
  }
  for (auto child = children_.begin(); fresh_children_ > 0 && child != children_.end(); ++child) (*child)->MarkMoved();
}

}  // namespace motti
