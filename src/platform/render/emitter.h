// Plays a particle effect, from the start each time it is switched on. Particles live in world space and game time,
// and those already in the air live on after it is switched off.
//
// No particle is ever stored or stepped. The emitter only notes when and where it was, and the renderer works each
// particle out from its number and its age: an effect that nobody draws costs next to nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/effect.h"
#include "platform/render/staged.h"

namespace motti {

// One playing of an effect.
struct Emission {
  struct Moment {
    float Time;  // since the start
    Vec3 Position;
    Quat Rotation;
  };
  struct Puff {
    Moment At;
    int Count;
    std::uint32_t Number;
  };

  float Age() const { return static_cast<float>(World::Current().Time() - Began); }

  const Effect* Look = nullptr;
  std::uint64_t Seed = 0;
  double Began = 0;
  bool Plays = false;     // false: only what Emit asks for
  float RatesEnd = 0;     // since the start
  float LongestLife = 0;  // of any particle
  float Scale = 1;
  Layer On{};
  std::vector<Moment> Way;  // oldest first; empty until the end of its first frame
  std::vector<Puff> Puffs;  // asked for by Emit
};

class Emitter final : public Staged<Emitter> {
 public:
  explicit Emitter(const Effect& look) : Look(&look) {}

  // Starts the effect again.
  void Play();
  // Ends its rates.
  void Stop();
  // That many more particles at once. Harmless with 0 or fewer, or while switched off.
  void Emit(int count);

  const Emission& Playing() const { return playing_; }
  // Those that were cut short and still have particles in the air.
  static std::span<const Emission> Lingering();

  const Effect* Look;
  float Scale = 1;
  bool PlaysWhenSwitchedOn = true;  // otherwise it waits for Play or Emit
  bool HidesAtEnd = false;          // hides its object when the last particle has died

 private:
  class Keeper;

  void SwitchedOn() override;
  void SwitchedOff() override;
  void Begin(bool plays);
  void Release();
  void NoteWay();

  Emission playing_;
  std::uint32_t puffs_made_ = 0;
};

}  // namespace motti
