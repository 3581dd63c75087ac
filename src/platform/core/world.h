// A world is one run of the game: its scene, its clock, its chance and the engine's services. One exists at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/random.h"

namespace motti {

class Template;

// The rules always see these, whatever the display does.
inline constexpr int kFramesPerSecond = 30;
inline constexpr int kStepsPerSecond = 50;
inline constexpr float kFrameTime = 1.0f / kFramesPerSecond;
inline constexpr float kStepTime = 1.0f / kStepsPerSecond;

// A scene is a function that makes objects. Its index is its place in the world's list.
struct Scene {
  std::string Name;
  std::function<void()> Build;
};

// A part of the engine that lives as long as its world. Use<T>() makes it when it is first needed.
class Service {
 public:
  virtual ~Service() = default;

  virtual void BeginFrame() {}  // before the frame's steps
  virtual void Step() {}        // after each round of the components' Step
  virtual void EndFrame() {}    // after hooks, timers and destruction
  virtual void SceneEnded() {}  // the old objects are gone, the new ones not yet made
};

struct WorldOptions {
  std::uint64_t Seed = 1;
  std::vector<Scene> Scenes;
  std::string StoreFile;  // empty: the store is kept in memory only
  // Threads besides the frame's own that share the physics' loops; below 0, as many as suit the machine. A battle
  // plays the same with any number.
  int Threads = -1;
};

class World {
 public:
  explicit World(WorldOptions options = {});
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& Current() { return *current_; }
  const WorldOptions& Options() const { return options_; }

  // One frame: a pending scene load, one or two steps, the Frame hooks, the timers, and then destruction.
  void Advance();
  void RunFor(float seconds);
  std::int64_t FrameCount() const { return frames_; }
  // Game time since the world began, across scenes.
  double Time() const { return TimeOf(frames_); }
  // The game time of a frame, as Time() reads it then.
  static double TimeOf(std::int64_t frame) { return static_cast<double>(frame) / kFramesPerSecond; }
  double SceneTime() const { return Time() - scene_began_; }
  // How far the frame is ahead of the last step, as a share of a step.
  float StepRemainder() const;

  // The load happens at the start of the next frame. An unknown scene is a fault.
  void LoadScene(std::string_view name);
  void LoadScene(int index);
  bool IsLoadPending() const { return next_scene_.has_value(); }
  const std::string& SceneName() const { return scene_name_; }
  double LastLoadSeconds() const { return load_seconds_; }  // by the wall clock

  void Quit() { quitting_ = true; }
  bool IsQuitting() const { return quitting_; }

  // Holds back the hooks of every component that `make` adds until it has returned.
  void Build(const std::function<void()>& make);
  Object& NewObject(std::string_view name);
  std::span<Object* const> Roots() const { return roots_; }
  // Every object, parents first. The visitor must not add, move or remove any.
  void ForEachObject(const std::function<void(Object&)>& visit) const;
  int ObjectCount() const { return object_count_; }

  // The templates and kinds of component made since the world began, save those made by `Unnoted`, which is for
  // staging by a tool.
  void NoteSpawn(const Template& from) {
    if (!unnoted_) spawned_.insert(&from);
  }
  void NoteComponent(const std::type_info& kind) {
    if (!unnoted_) components_made_.insert(kind);
  }
  const std::unordered_set<std::type_index>& ComponentsMade() const { return components_made_; }
  void Unnoted(const std::function<void()>& make);
  bool HasSpawned(const Template& from) const { return spawned_.contains(&from); }
  const std::unordered_set<const Template*>& Spawned() const { return spawned_; }

  // Runs game code from outside a hook, such as a button's action, and counts a fault in place of passing it on.
  void Guard(std::string_view what, const std::function<void()>& action);
  int FaultCount() const;

  Generator& Chance() { return chance_; }

  // The hooks ask for services all the time: each kind has a slot of its own, found without a search.
  template <class T>
  T& Use() {
    static const std::size_t slot = NewServiceSlot();
    if (slot < by_slot_.size() && by_slot_[slot]) return static_cast<T&>(*by_slot_[slot]);
    auto made = std::make_unique<T>();  // which may make others first
    T& service = *made;
    services_.push_back({slot, std::move(made)});
    if (slot >= by_slot_.size()) by_slot_.resize(slot + 1);
    by_slot_[slot] = &service;
    return service;
  }

 private:
  friend class Object;
  friend class Scheduler;

  void ChangeScene(const Scene& scene);
  void RemoveDoomed();
  void TellServices(void (Service::*event)());

  struct Held {
    std::size_t Slot;
    std::unique_ptr<Service> What;
  };
  static std::size_t NewServiceSlot();

  static inline World* current_ = nullptr;

  WorldOptions options_;
  Generator chance_;
  std::unique_ptr<Scheduler> scheduler_;
  std::vector<Held> services_;     // in the order of making
  std::vector<Service*> by_slot_;  // null where that kind is not made
  std::vector<Object*> roots_;     // owned
  std::vector<Ref<Object>> doomed_;
  std::unordered_set<const Template*> spawned_;
  std::unordered_set<std::type_index> components_made_;
  std::optional<int> next_scene_;
  std::string scene_name_;
  std::int64_t frames_ = 0;
  std::int64_t steps_ = 0;
  double scene_began_ = 0;
  double load_seconds_ = 0;
  int object_count_ = 0;
  bool quitting_ = false;
  bool unnoted_ = false;
};

// Seconds of game time since the program started.
float Now();
void LoadScene(std::string_view name);
void LoadScene(int index);
// An empty root object.
Object& NewObject(std::string_view name, Vec3 position = kZero, Vec3 angles = kZero);
// The first object of that name, hidden or not. It walks the whole scene.
Ref<Object> FindObject(std::string_view name);

template <class T>
T& Use() {
  return World::Current().Use<T>();
}

// Every component of that type, hidden or not. It walks the whole scene.
template <class T>
std::vector<Ref<T>> FindAll() {
  std::vector<Ref<T>> all;
  for (const Object* root : World::Current().Roots()) {
    for (const Ref<T>& found : root->GetAllInChildren<T>()) all.push_back(found);
  }
  return all;
}

}  // namespace motti
