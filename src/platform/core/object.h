// An object is a named place in the scene's tree. What it does comes from its components.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/maths.h"
#include "platform/core/ref.h"

namespace motti {

// Every kind of component that the program can add, enrolled before main() so that tools can list them, by name without
// the namespace.
std::vector<std::string> ComponentKinds();
std::string ComponentKindName(std::type_index kind);

namespace internal {
bool EnrolComponentKind(const std::type_info& kind);
template <class T>
inline const bool kComponentKindEnrolled = EnrolComponentKind(typeid(T));
}  // namespace internal

// What an object is, to whatever touches it. The name must be a literal.
struct Tag {
  std::string_view Name;
  // A pulse of the detectors weighs tens of thousands of tags, short words that mostly differ in length or in their
  // first or last letter: those are weighed before the whole word. Tags alike in those are nearly always the same
  // literal, whose letters need no comparing.
  friend constexpr bool operator==(Tag a, Tag b) {
    return a.Name.size() == b.Name.size() &&
           (a.Name.empty() ||
            (a.Name.front() == b.Name.front() && a.Name.back() == b.Name.back() &&
             ((!std::is_constant_evaluated() && a.Name.data() == b.Name.data()) || a.Name == b.Name)));
  }
};

// 0..31. Layers decide which colliders meet, what a ray hits and what a camera draws.
enum class Layer : std::uint8_t {};

class LayerSet {
 public:
  constexpr LayerSet() = default;
  constexpr LayerSet(std::initializer_list<Layer> layers) {
    for (Layer layer : layers) bits_ |= 1u << static_cast<int>(layer);
  }
  static constexpr LayerSet FromBits(std::uint32_t bits) {
    LayerSet set;
    set.bits_ = bits;
    return set;
  }
  static constexpr LayerSet All() { return FromBits(~0u); }

  constexpr bool Has(Layer layer) const { return bits_ >> static_cast<int>(layer) & 1; }
  constexpr LayerSet With(LayerSet more) const { return FromBits(bits_ | more.bits_); }
  constexpr LayerSet Without(LayerSet less) const { return FromBits(bits_ & ~less.bits_); }

 private:
  std::uint32_t bits_ = 0;
};

// How a body is drawn a little behind where it is, so that 50 steps a second look even in 30 frames.
struct DrawLag {
  Vec3 Shift = kZero;
  Quat Turn = kUnturned;
};

class Object final : public Referable {
 public:
  ~Object();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Tag GetTag() const { return tag_; }
  bool HasTag(Tag tag) const { return tag_ == tag; }
  void SetTag(Tag tag) { tag_ = tag; }
  Layer GetLayer() const { return layer_; }
  void SetLayer(Layer layer);

  // "Shown" is the object's own flag; it is active when all its parents are shown too.
  bool IsShown() const { return shown_; }
  bool IsActive() const { return active_; }
  void SetShown(bool shown);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  // Hides and shows it, which starts its effects afresh.
  void Replay();

  // Takes effect at the end of the frame, takes the children along, and is harmless twice.
  void Destroy();
  void DestroyAfter(float seconds);
  // Keeps this root object through scene loads.
  void Persist() { persists_ = true; }

  // The tree. A new child takes its parent's layer.
  Object& AddChild(std::string_view name, Vec3 local_position = kZero, Vec3 local_angles = kZero);
  Ref<Object> Parent() const { return parent_; }
  Object& Root();
  // Keeps the world pose. An empty parent makes it a root.
  void SetParent(Ref<Object> parent);
  void Detach() { SetParent(nullptr); }
  std::span<Object* const> Children() const { return children_; }
  // The first object of that name anywhere below this one.
  Ref<Object> FindChild(std::string_view name) const;
  // True also for the object itself.
  bool IsWithin(const Object& ancestor) const;

  // Components.
  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    static_cast<void>(internal::kComponentKindEnrolled<T>);
    T* component = new T(std::forward<Arguments>(arguments)...);
    if constexpr (std::is_base_of_v<Singleton<T>, T>) T::Instance = component;
    Adopt(component, HooksOf<T>());
    return *component;
  }
  template <class T>
  Ref<T> Get() const {
    return static_cast<T*>(Search(&Is<T>));
  }
  // Both look at this object first, and at hidden objects too.
  template <class T>
  Ref<T> GetInParents() const {
    return static_cast<T*>(SearchParents(&Is<T>));
  }
  template <class T>
  Ref<T> GetInChildren() const {
    return static_cast<T*>(SearchChildren(&Is<T>));
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Component*> found;
    CollectChildren(&Is<T>, found);
    std::vector<Ref<T>> all;
    all.reserve(found.size());
    for (Component* component : found) all.push_back(static_cast<T*>(component));
    return all;
  }
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }
  bool AnyOverrides(Hook hook) const { return hooks_ >> static_cast<int>(hook) & 1; }
  // Grows whenever an object comes to have a component that hears of hits where it had none, so that whoever keeps
  // what it read of AnyOverrides(Hook::kHit) knows when to read it again. Never 0.
  static std::uint32_t HitListenersGained() { return hit_listeners_gained_; }

  // The pose in the world.
  const Pose& WorldPose() const { return stale_ ? UpdatePose() : world_; }
  // Asks for what reading the pose in the world reads and writes, ahead of reading it.
  void FetchPose() const {
    __builtin_prefetch(this, 1);
    __builtin_prefetch(&local_);
    __builtin_prefetch(&world_, 1);
  }
  Vec3 Position() const { return WorldPose().Position; }
  Quat Rotation() const { return WorldPose().Rotation; }
  Vec3 Angles() const { return AnglesOf(Rotation()); }  // pitch, heading, roll
  float Heading() const { return Angles().y; }
  Vec3 Forward() const { return Rotate(Rotation(), kForward); }
  Vec3 Right() const { return Rotate(Rotation(), kRight); }
  Vec3 Up() const { return Rotate(Rotation(), kUp); }
  Vec3 ToWorld(Vec3 local_point) const { return WorldPose().ToWorld(local_point); }
  Vec3 ToLocal(Vec3 world_point) const { return WorldPose().ToLocal(world_point); }

  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(Vec3 position, Quat rotation);
  // As SetPose, but a top-level object that would be given the very pose it holds is left as it is, unmarked and with
  // nothing below it hearing of a move: a body at rest takes the same pose from physics step after step.
  void SetPoseUnlessHeld(Vec3 position, Quat rotation);
  void SetAngles(Vec3 angles) { SetRotation(FromAngles(angles)); }
  void Move(Vec3 world_offset) { SetPosition(Position() + world_offset); }
  // About its own axes.
  void Turn(Vec3 angles) { Turn(FromAngles(angles)); }
  void Turn(const Quat& turn) { SetLocalRotation(local_.Rotation * turn); }
  // Both do nothing when there is no direction to face.
  void FaceAlong(Vec3 direction);
  void Face(Vec3 point) { FaceAlong(point - Position()); }

  // The pose within the parent.
  Vec3 LocalPosition() const { return local_.Position; }
  Quat LocalRotation() const { return local_.Rotation; }
  Vec3 LocalAngles() const { return AnglesOf(local_.Rotation); }
  Vec3 LocalScale() const { return local_.Scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalAngles(Vec3 angles) { SetLocalRotation(FromAngles(angles)); }
  void SetLocalScale(Vec3 scale);

  // Where the renderer draws it. The rules never read this.
  Pose DrawPose() const;
  void SetDrawLag(const DrawLag* lag) { draw_lag_ = lag; }

 private:
  friend class Scheduler;
  friend class World;

  using Test = bool (*)(const Component&);
  template <class T>
  static bool Is(const Component& component) {
    if constexpr (std::is_final_v<T>) return &typeid(component) == &typeid(T);
    return dynamic_cast<const T*>(&component) != nullptr;
  }

  Object(std::string_view name, Object* parent);

  void Adopt(Component* component, std::uint8_t hooks);
  Component* Search(Test test) const;
  Component* SearchParents(Test test) const;
  Component* SearchChildren(Test test) const;
  void CollectChildren(Test test, std::vector<Component*>& found) const;

  void Link(Object* parent);
  void Unlink();
  void UpdateActive();
  void SpreadActive(std::vector<Component*>& changed);
  void AnnounceRegrouped(bool with_children);
  // Of unit length, made of a rotation of that length.
  void SetUnitRotation(Quat unit, float length);
  const Pose& UpdatePose() const;
  void MarkMoved();
  // Its parent's books of which children are not stale.
  void NoteFresh() const;
  void NoteStale() const;
  // Numbers the children from `first` on, while they are few enough to be told apart by a bit each.
  void Renumber(std::size_t first);

  // A family of this many children keeps a bit for each that is not stale, so that marking it moved reads only those.
  static constexpr std::size_t kMostPlaces = 64;
  static constexpr std::uint8_t kNoPlace = 0xff;

  // What marking a branch as moved reads of every object in it lies together at the start.
  mutable std::uint32_t fresh_children_ = 0;  // how many of its children are not stale, while it does not number them
  mutable bool stale_ = true;                 // if an object is stale, so is everything below it
  std::uint8_t place_ = kNoPlace;             // among its parent's children, while they are no more than kMostPlaces
  mutable std::uint64_t fresh_places_ = 0;    // the places of its children that are not stale, while it numbers them
  bool shown_ = true;
  bool active_ = true;
  bool persists_ = false;
  bool doomed_ = false;
  Layer layer_{};
  std::uint8_t hooks_ = 0;
  Tag tag_;  // beside the hooks: what hears of a passage reads both of the object it met
  static inline std::uint32_t hit_listeners_gained_ = 1;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;   // owned
  std::vector<Component*> movers_;  // those of its components that hear of moves, in the order of making
  Pose local_;
  mutable Pose world_;
  std::vector<std::unique_ptr<Component>> components_;
  const DrawLag* draw_lag_ = nullptr;
  std::string name_;
};

}  // namespace motti
