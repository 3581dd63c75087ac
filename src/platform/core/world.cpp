/*
 * Runs the frame loop and keeps the lifetimes of scenes, objects and services. Each frame loads a
 * pending scene, catches the fixed steps up with the frame count, runs the hooks and timers, and
 * then frees what was doomed on the way. Services hear of each stage in the order in which they
 * were made. Scene changes and the world's own end go through the same removal as single objects.
 */
#include "platform/core/world.h"

#include <atomic>
#include <chrono>

#include "platform/core/internal/scheduler.h"
#include "platform/core/log.h"

namespace motti {
namespace {

void VisitBranch(Object& object, const std::function<void(Object&)>& visit) {
  visit(object);
  for (Object* child : object.Children()) VisitBranch(*child, visit);
}

}  // namespace

World::World(WorldOptions options)
    : options_(std::move(options)), chance_(options_.Seed), scheduler_(std::make_unique<Scheduler>()) {
  if (current_) throw std::logic_error("only one world can exist at a time");
  current_ = this;
}

// Numbers are shared by the whole process, since Use keeps each kind's slot in a static; a later
// world meets the same slots with an empty table.
std::size_t World::NewServiceSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

World::~World() {
  // Last hooks may make new roots, so this repeats until none is left.
  while (!roots_.empty()) {
    doomed_.assign(roots_.begin(), roots_.end());
    RemoveDoomed();
  }
  // Newest first, so a service goes before those made ahead of it. Its slot is emptied before it
  // is destroyed, and current_ stays set until the end because destructors may still ask for the
  // world.
  while (!services_.empty()) {
    const std::unique_ptr<Service> last = std::move(services_.back().What);
    by_slot_[services_.back().Slot] = nullptr;
    services_.pop_back();
  }
  current_ = nullptr;
}

void World::Advance() {
  // The request is cleared before the scene is built, so a load asked for during building stays
  // pending for the next frame.
  if (next_scene_) ChangeScene(options_.Scenes[*std::exchange(next_scene_, std::nullopt)]);
  ++frames_;
  scheduler_->StartWaiting();
  TellServices(&Service::BeginFrame);
  // Whole numbers keep the two rates from drifting apart: frames 1, 2 and 3 run 1, 2 and 2 steps,
  // five steps to three frames.
  while ((steps_ + 1) * kFramesPerSecond <= frames_ * kStepsPerSecond) {
    ++steps_;
    scheduler_->RunRound(Hook::kStep);
    TellServices(&Service::Step);
  }
  scheduler_->RunRound(Hook::kFrame);
  scheduler_->RunTimers();
  RemoveDoomed();
  TellServices(&Service::EndFrame);
}

void World::RunFor(float seconds) {
  for (int frames = RoundToInt(seconds * kFramesPerSecond); frames > 0; --frames) Advance();
}

float World::StepRemainder() const {
  // After frame 1 and its one step this is (50 - 30) / 30, or two thirds of a step; after frame 3
  // it is 0.
  return static_cast<float>(frames_ * kStepsPerSecond - steps_ * kFramesPerSecond) / kFramesPerSecond;
}

void World::LoadScene(std::string_view name) {
  const auto scene = std::ranges::find(options_.Scenes, name, &Scene::Name);
  if (scene == options_.Scenes.end()) RaiseFault(fmt::format("there is no scene \"{}\"", name));
  next_scene_ = scene - options_.Scenes.begin();
}

void World::LoadScene(int index) {
  if (index < 0 || index >= std::ssize(options_.Scenes)) RaiseFault(fmt::format("there is no scene {}", index));
  next_scene_ = index;
}

void World::Build(const std::function<void()>& make) { scheduler_->Build(make); }

void World::Unnoted(const std::function<void()>& make) {
  // The earlier value is put back, also after a throw, so calls can nest.
  const bool was = std::exchange(unnoted_, true);
  try {
    make();
  } catch (...) {
    unnoted_ = was;
    throw;
  }
  unnoted_ = was;
}

Object& World::NewObject(std::string_view name) { return *new Object(name, nullptr); }

void World::ForEachObject(const std::function<void(Object&)>& visit) const {
  for (Object* root : roots_) VisitBranch(*root, visit);
}

void World::Guard(std::string_view what, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    scheduler_->CountFault(what, error);
  }
}

int World::FaultCount() const { return scheduler_->FaultCount(); }

void World::ChangeScene(const Scene& scene) {
  const auto began = std::chrono::steady_clock::now();
  for (Object* root : roots_) {
    if (!root->persists_) root->Destroy();
  }
  RemoveDoomed();
  TellServices(&Service::SceneEnded);
  scene_name_ = scene.Name;
  // The frame count has not moved on yet, so the scene's first hooks read a scene time of one
  // frame, not 0.
  scene_began_ = Time();
  Guard(scene.Name, [&] { Build(scene.Build); });
  scheduler_->StartWaiting();
  load_seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

// Every last hook runs before anything is freed, so the doomed can still use one another.
void World::RemoveDoomed() {
  while (!doomed_.empty()) {
    // Objects doomed by the last hooks go into a fresh list, for the next pass.
    const std::vector<Ref<Object>> batch = std::exchange(doomed_, {});
    std::vector<Component*> leaving;
    for (const Ref<Object>& object : batch) {
      // An object listed twice is handled once.
      if (!object || std::exchange(object->doomed_, true)) continue;
      object->CollectChildren([](const Component&) { return true; }, leaving);
      object->UpdateActive();
    }
    scheduler_->Dismiss(leaving);
    // Find gives null for an object that an earlier delete in this batch has destroyed, so nothing
    // is freed twice.
    for (const Ref<Object>& object : batch) delete object.Find();
  }
}

void World::TellServices(void (Service::*event)()) {
  // By index: a service may bring another into being.
  for (std::size_t i = 0; i < services_.size(); ++i) (*services_[i].What.*event)();
}

float Now() { return static_cast<float>(World::Current().Time()); }

void LoadScene(std::string_view name) { World::Current().LoadScene(name); }

void LoadScene(int index) { World::Current().LoadScene(index); }

Object& NewObject(std::string_view name, Vec3 position, Vec3 angles) {
  Object& object = World::Current().NewObject(name);
  object.SetLocalPosition(position);
  if (angles != kZero) object.SetLocalAngles(angles);
  return object;
}

Ref<Object> FindObject(std::string_view name) {
  for (Object* root : World::Current().Roots()) {
    if (root->Name() == name) return root;
    if (const Ref<Object> found = root->FindChild(name)) return found;
  }
  return nullptr;
}

}  // namespace motti
