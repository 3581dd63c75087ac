/*
 * Keeps the record from which an effect's particles can be worked out: when it began, its seed,
 * where the emitter has been and what Emit asked for. Begin opens a fresh record and Release
 * closes it, passing it to the Keeper if it has a way. At the end of each frame the Keeper notes
 * the places of running emitters, hides those that are done and drops lingering records whose last
 * particle has died.
 */
#include "platform/render/emitter.h"

#include <limits>

namespace motti {
namespace {

constexpr float kWayInterval = 0.1f;  // seconds between the places that are kept

}  // namespace

// Follows the emitters at the end of the frame, when whoever showed them has also placed them.
class Emitter::Keeper final : public Service {
 public:
  Generator Seeds{0x5eed};
  std::vector<Emission> Lingering;

 private:
  void EndFrame() override {
    std::vector<Ref<Object>> ended;
    for (Emitter* emitter : Running()) {
      emitter->NoteWay();
      if (emitter->HidesAtEnd && IsOver(emitter->playing_)) ended.emplace_back(emitter->Self());
    }
    // Hidden only after the walk, as switching emitters off may change the list being walked.
    for (const Ref<Object>& object : ended) object->Hide();
    std::erase_if(Lingering, IsOver);
  }
  void SceneEnded() override { Lingering.clear(); }

  static bool IsOver(const Emission& emission) {
    // Puffs are added in order of time, so the last is the latest. With rates ending at 2, a puff
    // at 3 and a longest life of 1.5, it is over after 4.5; endless rates never are.
    const float last_birth = std::max(emission.RatesEnd, emission.Puffs.empty() ? 0 : emission.Puffs.back().At.Time);
    return emission.Age() > last_birth + emission.LongestLife;
  }
};

std::span<const Emission> Emitter::Lingering() { return Use<Keeper>().Lingering; }

void Emitter::Play() {
  if (!IsRunning()) return;
  Release();
  Begin(true);
}

void Emitter::Stop() { playing_.RatesEnd = std::min(playing_.RatesEnd, playing_.Age()); }

void Emitter::Emit(int count) {
  if (count <= 0 || !IsRunning()) return;
  const float age = playing_.Age();
  std::erase_if(playing_.Puffs, [&](const Emission::Puff& puff) { return age - puff.At.Time > playing_.LongestLife; });
  // The number runs on across replays, so no two puffs of an emitter soon share one.
  playing_.Puffs.push_back({{age, Position(), Self().Rotation()}, count, ++puffs_made_});
}

void Emitter::SwitchedOn() {
  Staged::SwitchedOn();
  Begin(PlaysWhenSwitchedOn);
}

void Emitter::SwitchedOff() {
  Staged::SwitchedOff();
  Release();
}

void Emitter::Begin(bool plays) {
  playing_ = {.Look = Look, .Seed = Use<Keeper>().Seeds.Next(), .Began = World::Current().Time(), .Plays = plays};
  for (const Spray& spray : Look->Sprays) {
    // Taken even when the effect does not play, since Emit relies on it to tell which puffs have
    // died out.
    playing_.LongestLife = std::max(playing_.LongestLife, spray.Life.High);
    if (!plays || (spray.Rate <= 0 && !spray.Fills)) continue;
    playing_.RatesEnd = Look->Duration > 0 ? Look->Duration : std::numeric_limits<float>::infinity();
  }
}

void Emitter::Release() {
  Stop();
  // Without a way no frame has ended since the start, so there is nothing to linger. The blank
  // record left behind keeps a second Release from listing it twice.
  if (!playing_.Way.empty()) Use<Keeper>().Lingering.push_back(std::exchange(playing_, {}));
}

void Emitter::NoteWay() {
  std::vector<Emission::Moment>& way = playing_.Way;
  const float age = playing_.Age();
  if (!way.empty() && age > playing_.RatesEnd + kFrameTime && playing_.Puffs.empty()) return;
  playing_.Scale = Scale;
  playing_.On = Self().GetLayer();
  // The last entry is always the present, and is kept once it lies far enough from the one before.
  if (way.size() > 1 && way.back().Time - way[way.size() - 2].Time < kWayInterval) way.pop_back();
  // The oldest place matters only to births before the second, and those particles are dead by
  // now.
  if (way.size() > 2 && age - way[1].Time > playing_.LongestLife) way.erase(way.begin());
  way.push_back({age, Position(), Self().Rotation()});
}

}  // namespace motti
