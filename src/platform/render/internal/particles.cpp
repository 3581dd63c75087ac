/*
 * Works out the sprites and small lights of one view from scratch. No particle is stored: its
 * place, size and colour follow from a seed and its age, so the same seed must yield the same
 * random draws in the same order at each call. GatherSprites passes emissions, trails and lamps
 * through a SpriteList, whose Finish trims them to a budget and returns them farthest first.
 * GatherGlimmers separately picks the lights that matter most near the eye.
 */
#include "platform/render/internal/particles.h"

#include "platform/render/emitter.h"
#include "platform/render/internal/sprite_sheet.h"
#include "platform/render/lamp.h"
#include "platform/render/shelter.h"
#include "platform/render/trail.h"

namespace motti {
namespace {

constexpr Vec3 kBreeze{1.7f, 0, 0.9f};
constexpr float kFlashSeconds = 0.16f;
constexpr float kThinnest = 0.7f;   // pixels from the middle to the edge
constexpr float kGlowCover = 0.4f;  // how much of what is behind a glowing thing is hidden, so that it shows on snow

using Moment = Emission::Moment;

float Pick(Between range, Generator& chance) { return chance.Float(range.Low, range.High); }

// Braces fix the order of the three draws, which function arguments would not.
Vec3 InBox(Generator& chance) { return {chance.Float(-1, 1), chance.Float(-1, 1), chance.Float(-1, 1)}; }

// Picking the cosine evenly, not the angle, spreads directions evenly over the cap. 0 degrees
// gives straight ahead along z, 90 a half sphere and 180 a whole one. The clamp keeps rounding
// from putting a negative number under the root.
Vec3 InCone(float degrees, Generator& chance) {
  const float ahead = chance.Float(std::cos(Radians(degrees)), 1);
  const float around = chance.Float(0, 2 * kPi);
  return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(Clamp01(1 - ahead * ahead)), ahead};
}

Vec3 Wander(float time, Generator& chance) {
  const Vec3 phase = InBox(chance) * kPi;
  return {std::sin(time * 1.3f + phase.x), 0, std::sin(time * 1.1f + phase.z)};
}

// `way` must be in order of time and not empty. Times outside it get the nearest end's pose, but
// keep the time asked for. Between moments at 1.0 and 1.5, a time of 1.2 gives a share of 0.4; the
// divisor is above 0 because `before` is strictly earlier than `time`.
Moment MomentAt(std::span<const Moment> way, float time) {
  const auto after = std::ranges::lower_bound(way, time, {}, &Moment::Time);
  if (after == way.begin() || after == way.end()) {
    const Moment& end = after == way.end() ? way.back() : way.front();
    return {time, end.Position, end.Rotation};
  }
  const Moment& before = *(after - 1);
  const float share = (time - before.Time) / (after->Time - before.Time);
  return {time, Lerp(before.Position, after->Position, share), Slerp(before.Rotation, after->Rotation, share)};
}

// Lives for one view, to which it keeps a reference.
class SpriteList {
 public:
  explicit SpriteList(const View& view) : view_(view), daylight_(view.Light.Brightness(0.5f)) {}

  // `present` is where its emitter is drawn, if it still has one.
  void AddEmission(const Emission& emission, const Pose* present);
  void AddTrail(const Trail& trail);
  void AddLamp(const Lamp& lamp);
  std::vector<Quad> Finish();

 private:
  struct Particle {
    Vec3 Position;
    Vec3 Velocity;
    float Size;
    float Turn;  // radians
    Colour Paint;
  };
  struct Entry {
    Quad Patch;
    float Range;
    float Screens;  // how much of the screen it covers
  };
  struct Ribbon {
    Vec3 Position;
    float Width;
    Colour Paint;
  };

  void AddSpray(const Emission& emission, const Spray& spray, std::uint64_t seed, const Pose* present);
  void AddBorn(const Spray& spray, const Moment& birth, float age, float scale, Generator chance);
  void AddWeather(const Spray& spray, const Pose& box, Generator chance);
  void AddParticle(const Spray& spray, const Particle& particle);
  void AddRibbon(const Ribbon& from, const Ribbon& to, float glow);
  Vec4 PaintOf(Colour colour, float glow, float range) const;
  // The height of one pixel at that point, in world units: a half height of 10 over 1000 pixels
  // gives 0.02.
  float PixelAt(Vec3 point) const { return view_.HalfHeightAt(point) * 2 / view_.Pixels.y; }

  const View& view_;
  Vec3 daylight_;
  std::vector<Entry> entries_;
};

void SpriteList::AddEmission(const Emission& emission, const Pose* present) {
  if (emission.Way.empty() || !view_.Layers.Has(emission.On)) return;
  // No effect travels faster than this for long.
  const float spread = (30 + 6 * emission.LongestLife) * emission.Scale;
  const Vec3 latest = emission.Way.back().Position;
  // A sphere about the latest position, made wide enough to take in the first one too.
  if (!view_.Sees(latest, spread + Distance(latest, emission.Way.front().Position))) return;
  Generator seeds(emission.Seed);
  for (const Spray& spray : emission.Look->Sprays) {
    // Drawn before any spray is skipped, so that leaving one out does not change the seeds of
    // those after it.
    const std::uint64_t seed = seeds.Next();
    // Both kinds need the emitter's present pose, so they end when the emitter is gone.
    if (!present && (spray.Attached || spray.Fills)) continue;
    if (!spray.Fills) {
      AddSpray(emission, spray, seed, present);
    } else if (emission.Age() < emission.RatesEnd) {
      AddWeather(spray, *present, Generator(seed));
    }
  }
}

void SpriteList::AddSpray(const Emission& emission, const Spray& spray, std::uint64_t seed, const Pose* present) {
  // Half a frame on, so that even the briefest flash is caught at its height.
  const float now = emission.Age() + kFrameTime / 2;
  // A particle's generator depends on nothing but the spray's seed and the particle's number, so
  // it is born alike in each frame. An attached one keeps its birth time but moves with the
  // emitter.
  const auto add = [&](Moment birth, std::uint64_t number) {
    if (spray.Attached) birth = {birth.Time, present->Position, present->Rotation};
    AddBorn(spray, birth, now - birth.Time, emission.Scale, Generator(seed + number * 0x2545f4914f6cdd1d));
  };
  if (emission.Plays && now < spray.Life.High) {
    // ~i counts down from the top of the 64-bit range, well away from the numbers of the steady
    // particles below, which count up from 0.
    for (int i = 0; i < spray.Burst; ++i) add(MomentAt(emission.Way, 0), ~i);
  }
  if (emission.Plays && spray.Rate > 0) {
    // Skips those that must have died. With a Rate of 10, a longest life of 2 and `now` at 5, i
    // runs from 30 to 49, born at 3.0 to 4.9.
    const int first = static_cast<int>(std::max(now - spray.Life.High, 0.0f) * spray.Rate);
    const float end = std::min(now, emission.RatesEnd) * spray.Rate;
    for (int i = first; i < end; ++i) add(MomentAt(emission.Way, i / spray.Rate), i);
  }
  for (const Emission::Puff& puff : emission.Puffs) {
    if (now - puff.At.Time > spray.Life.High) continue;
    // The puff's number fills the upper half, so that particles of different puffs do not share a
    // seed.
    const std::uint64_t number = std::uint64_t{puff.Number} << 32;
    // The random part settles fractions: 1.5 particles become 1 or 2, and the choice holds from
    // frame to frame because it is seeded by the puff.
    const int count = static_cast<int>(puff.Count * spray.EmitShare + Generator(seed + number).Unit());
    for (int i = 0; i < count; ++i) add(puff.At, number + i);
  }
}

// Solves the flight directly for the given age instead of stepping through it. Past the early
// return, no draw from `chance` may depend on the age, or the particle would jump when that
// condition changed.
void SpriteList::AddBorn(const Spray& spray, const Moment& birth, float age, float scale, Generator chance) {
  const float lived = age / Pick(spray.Life, chance);
  if (lived >= 1) return;
  const Vec3 aim = InCone(spray.Spread, chance) * Pick(spray.Speed, chance);
  const Vec3 offset = InBox(chance) * spray.Reach;
  const Vec3 launch = spray.Upright ? Vec3(aim.x, aim.z, aim.y) : Rotate(birth.Rotation, aim);
  // Under drag a velocity dies away, and a steady push tends to a steady speed.
  const float drag = std::max(spray.Drag, 0.02f);
  const float left = std::exp(-drag * age);
  const float coasted = (1 - left) / drag;
  Vec3 travel = (spray.Upright ? offset : Rotate(birth.Rotation, offset)) + launch * coasted +
                kUp * (spray.Lift * (age - coasted) / drag) + Wander(age, chance) * (spray.Flutter * lived * 2);
  // The breeze takes hold gradually: its factor is 0.5 after one second and 8.1 after nine. It is
  // added after scaling, so a larger effect does not drift faster.
  travel = travel * scale + kBreeze * (spray.Windage * age * age / (age + 1));
  if (spray.Level) travel = AtHeight(travel, 0.25f);

  Colour paint = spray.Young.MixedWith(spray.Old, lived);
  // Fades are shares of the life: with a FadeIn of 0.1, the particle is half faded in at 0.05. The
  // tiny floor allows a fade of 0.
  paint.A *= Clamp01(lived / std::max(spray.FadeIn, 1e-4f)) * Clamp01((1 - lived) / std::max(spray.FadeOut, 1e-4f));
  // Growth is quick at first: three quarters of it is done by half the life.
  const float size = Pick(spray.Size, chance) * Lerp(1.0f, spray.Growth, lived * (2 - lived)) * scale;
  // Keeps flames within 0.4 radians of upright, while shapes other than flames and puffs may start
  // at any angle. The first draw sets the angle at birth, the second how far it turns over the
  // life.
  const float sway = spray.Shape == Sprite::kFlame ? 0.2f : spray.Shape == Sprite::kPuff ? 0.9f : 6;
  const float turn = sway * (chance.Float(-1, 1) + chance.Float(-1, 1) * lived);
  AddParticle(spray,
              {birth.Position + travel, (launch * left + kUp * (spray.Lift * coasted)) * scale, size, turn, paint});
}

struct Roofed {
  Vec3 Centre;
  Quat Rotation;
  Vec3 HalfSize;
};

// The shelters that reach into a box, in the world, with a hair of margin so that no flake shows on a roof.
std::vector<Roofed> SheltersIn(const Pose& box, Vec3 reach) {
  std::vector<Roofed> near;
  for (const Shelter* shelter : Shelter::Running()) {
    const Pose& place = shelter->Self().WorldPose();
    const Roofed roofed{place.ToWorld(shelter->Centre), place.Rotation, shelter->HalfSize * place.Scale + 0.05f};
    // A rough test by enclosing spheres, which may let in a shelter that does not touch the box;
    // IsSheltered does the exact one.
    if (Distance(roofed.Centre, box.Position) < Length(reach) + Length(roofed.HalfSize)) near.push_back(roofed);
  }
  return near;
}

// Turns the point into the shelter's own axes, where the box can be tested side by side.
bool IsSheltered(std::span<const Roofed> shelters, Vec3 point) {
  return std::ranges::any_of(shelters, [&](const Roofed& shelter) {
    const Vec3 local = glm::abs(Rotate(Inverse(shelter.Rotation), point - shelter.Centre));
    return local.x < shelter.HalfSize.x && local.y < shelter.HalfSize.y && local.z < shelter.HalfSize.z;
  });
}

// Makes an endless field of flakes by wrapping a fixed number of them into the box. The field
// belongs to the world, so moving the box passes through the flakes instead of dragging them
// along.
void SpriteList::AddWeather(const Spray& spray, const Pose& box, Generator chance) {
  const Vec3 wind = Rotate(box.Rotation, kForward);
  const float now = Now();
  const std::vector<Roofed> shelters = SheltersIn(box, spray.Reach);
  for (int i = 0; i < spray.Burst; ++i) {
    const Vec3 velocity = wind * Pick(spray.Speed, chance) + kUp * (spray.Lift * chance.Float(0.7f, 1.3f));
    const Vec3 free = InBox(chance) * spray.Reach + velocity * now + Wander(now, chance) * spray.Flutter;
    // Along an axis with a Reach of 10, a flake 23 from the middle gives 23 / 20 = 1.15, then
    // 0.15, then -0.7, and is shown at -7.
    const Vec3 within = glm::fract((free - box.Position) / (spray.Reach * 2.0f)) * 2.0f - 1.0f;
    const Vec3 out = glm::abs(within);
    // Fades over the outer fifth, so that a flake is not seen to vanish at one side and appear at
    // the other: at 0.9 of the way out it is at half strength.
    const float alpha = spray.Young.A * Clamp01((1 - std::max({out.x, out.y, out.z})) * 5);
    const Vec3 position = box.Position + within * spray.Reach;
    const float size = Pick(spray.Size, chance);
    // Must stay below the draws above, or a sheltered flake would shift the random numbers of all
    // those after it.
    if (!shelters.empty() && IsSheltered(shelters, position)) continue;
    // A flake right before the eye would be a blot.
    const float clear = Clamp01(Distance(position, view_.Eye) / (size * 12 + 0.4f) - 0.5f);
    AddParticle(spray, {position, velocity, size, 0, spray.Young.WithAlpha(alpha * clear)});
  }
}

// Returns colour already multiplied by alpha, with the cover in the fourth part. A fully glowing
// sprite covers 0.8 by day and 0.2 at full night, so in the dark it mostly adds light. Glow also
// replaces daylight and lets the sprite show through fog better.
Vec4 SpriteList::PaintOf(Colour colour, float glow, float range) const {
  const float alpha = colour.A * (1 - view_.FogAt(range) * (1 - 0.3f * glow));
  const float cover = Lerp(1.0f, kGlowCover * (2 - 1.5f * view_.Light.Night), glow);
  return Vec4(Rgb(colour) * Lerp(daylight_, Vec3(1), glow), cover) * alpha;
}

void SpriteList::AddParticle(const Spray& spray, const Particle& particle) {
  const Vec3 streak = particle.Velocity * (spray.Stretch / 2);
  if (particle.Paint.A < 0.01f || !view_.Sees(particle.Position, particle.Size + Length(streak))) return;
  const float range = Distance(particle.Position, view_.Eye);
  const float half = std::max(particle.Size / 2, PixelAt(particle.Position) * kThinnest);
  // What had to be widened to show is made fainter, and what the eye is about to enter melts away.
  Colour paint = particle.Paint;
  // A half size of 0.01 widened to 0.02 is shown at half strength. The last factor is 0 within
  // 0.75 of `half` from the eye and full from twice `half`.
  paint.A *= particle.Size / 2 / half * (spray.Attached || spray.Level ? 1 : Clamp01(range / half * 0.8f - 0.6f));
  if (paint.A < 0.06f * particle.Paint.A + 0.01f) return;

  // Level sprites lie flat on the ground; others face the eye.
  const Vec3 plane_right = spray.Level ? kRight : view_.Right;
  const Vec3 plane_up = spray.Level ? kForward : view_.Up;
  Vec2 way(std::sin(particle.Turn), std::cos(particle.Turn));
  const Vec2 drawn_out(Dot(streak, plane_right), Dot(streak, plane_up));
  const float extra = glm::length(drawn_out);
  // A visible streak overrides the random turn, so that the sprite is drawn out along its motion
  // as seen.
  if (extra > 1e-4f) way = drawn_out / extra;
  const Vec3 up = (plane_right * way.x + plane_up * way.y) * (half + extra);
  const Vec3 right = (plane_right * way.y - plane_up * way.x) * half;
  const float screens = half * (half + extra) / (Squared(range) * view_.HalfSize.x * view_.HalfSize.y);
  Vec4 shown = PaintOf(paint, spray.Glow, range);
  if (spray.Shape == Sprite::kGlow) shown.a *= 0.4f;
  entries_.push_back({Quad::Around(particle.Position, right, up, AreaOf(spray.Shape), shown), range,
                      spray.Level ? 0 : std::min(screens, 1.0f)});
}

void SpriteList::AddRibbon(const Ribbon& from, const Ribbon& to, float glow) {
  const Vec3 middle = (from.Position + to.Position) / 2.0f;
  if (!view_.Sees(middle, Distance(from.Position, middle) + from.Width + to.Width)) return;
  // At right angles to both the ribbon and the line of sight, which turns its broad side to the
  // eye.
  const Vec3 across = Normalised(Cross(to.Position - from.Position, middle - view_.Eye));
  const Vec4 area = AreaOf(Sprite::kStreak);
  const auto corner = [&](const Ribbon& end, float side) -> Quad::Corner {
    const float half = std::max(end.Width / 2, PixelAt(end.Position) * kThinnest * 1.5f);
    return {end.Position + across * (half * side),
            {side < 0 ? area.x : area.z, 0.5f},
            ToBytes(PaintOf(end.Paint, glow, Distance(end.Position, view_.Eye)))};
  };
  entries_.push_back(
      {{{corner(from, -1), corner(to, -1), corner(to, 1), corner(from, 1)}}, Distance(middle, view_.Eye), 0});
}

void SpriteList::AddTrail(const Trail& trail) {
  if (!view_.Layers.Has(trail.Self().GetLayer())) return;
  const auto ribbon = [&](Vec3 position, float spent) -> Ribbon {
    return {position, Lerp(trail.StartWidth, trail.EndWidth, spent),
            trail.StartColour.MixedWith(trail.EndColour, spent)};
  };
  // Starts at the drawn pose, so the ribbon reaches what leaves it, then walks back from the
  // newest mark.
  Ribbon newer = ribbon(trail.Self().DrawPose().Position, 0);
  float newer_spent = 0;
  for (auto mark = trail.Marks().rbegin(); mark != trail.Marks().rend() && newer_spent < 1; ++mark) {
    // A mark is made before its frame's steps.
    const float spent = (static_cast<float>(World::Current().Time() - mark->Time) + kFrameTime) / trail.Lifetime;
    // A mark past its time cuts the ribbon where `spent` reaches 1: between 0.8 and 1.2, that is
    // halfway. The frame time added above keeps the first divisor from being 0.
    const Vec3 end = Lerp(newer.Position, mark->Position, (1 - newer_spent) / (spent - newer_spent));
    const Ribbon older = ribbon(end, std::min(spent, 1.0f));
    AddRibbon(older, newer, trail.Glows ? 1 : 0);
    newer = older;
    newer_spent = spent;
  }
}

void SpriteList::AddLamp(const Lamp& lamp) {
  if (lamp.Kind == LampKind::kSun || !view_.Layers.Has(lamp.Self().GetLayer())) return;
  const Vec3 position = lamp.Self().DrawPose().Position;
  const float dark = 0.25f + 0.75f * view_.Light.Night;
  // Brought towards the eye, so that the lamp's own body does not cut into its halo.
  const Vec3 before = position + Normalised(view_.Eye - position) * (lamp.HaloSize / 2);
  if (lamp.HaloSize > 0) {
    AddParticle({.Shape = Sprite::kGlow, .Glow = 1}, {before, kZero, lamp.HaloSize * 2, 0, lamp.Tint.WithAlpha(dark)});
  }
  if (lamp.Kind != LampKind::kSpot) return;
  // The beam, in lengths that are short enough for their taper not to bend the picture.
  constexpr int kLengths = 12;
  const auto beam = [&](int step) -> Ribbon {
    // Squaring crowds the lengths near the lamp: the first ends at 1/144 of the range, the sixth
    // at a quarter.
    const float share = Squared(static_cast<float>(step) / kLengths);
    return {position + lamp.Self().Forward() * (lamp.Range * share),
            lamp.HaloSize + 2 * lamp.Range * share * std::tan(Radians(lamp.SpotAngle / 2)),
            lamp.Tint.WithAlpha(0.22f * dark * Squared(1 - share))};
  };
  for (int step = 0; step < kLengths; ++step) AddRibbon(beam(step), beam(step + 1), 1);
}

// Filling the screen many times over is what makes smoke slow. Once the nearer puffs have done so often enough, the
// large ones behind them fade out.
std::vector<Quad> SpriteList::Finish() {
  // Stable, so that sprites at equal range keep the order in which they were added.
  std::ranges::stable_sort(entries_, std::greater(), &Entry::Range);
  float screens_left = view_.ByQuality(3.5f, 8.0f, 16.0f);
  std::size_t quads_left = view_.ByQuality(5000, 12000, 24000);
  std::vector<Quad> quads;
  // From the back, which is nearest first, so that the budgets are spent on what is closest.
  for (auto entry = entries_.rbegin(); entry != entries_.rend() && quads_left > 0; ++entry) {
    if (entry->Screens > 0.01f) {
      // Goes on rather than stopping, since small sprites farther back are still drawn.
      if (screens_left <= 0) continue;
      for (Quad::Corner& corner : entry->Patch.Corners) {
        // The last large sprite within the budget is dimmed: with 0.4 left, it is drawn at 40%.
        // The four parts shrink together because the colour is already multiplied by alpha.
        for (std::uint8_t& part : corner.Paint) part *= std::min(screens_left, 1.0f);
      }
      screens_left -= entry->Screens;
    }
    quads.push_back(entry->Patch);
    --quads_left;
  }
  // Back to farthest first, the order that blending needs.
  std::ranges::reverse(quads);
  return quads;
}

// Flickers while the rates last, in a rhythm that varies with the seed. Then it jumps to 2 and
// dies away over kFlashSeconds, passing 1 after 0.08 s.
float BrightnessOf(const Emission& emission) {
  const float age = emission.Age();
  if (!emission.Plays) return 0;
  if (age < emission.RatesEnd) return 0.7f + 0.6f * Noise(age * 7, static_cast<float>(emission.Seed % 97) + 0.5f);
  return 2 * Clamp01(1 - (age - emission.RatesEnd) / kFlashSeconds);
}

}  // namespace

std::vector<Quad> GatherSprites(const View& view) {
  SpriteList list(view);
  for (const Emitter* emitter : Emitter::Running()) {
    const Pose present = emitter->Self().DrawPose();
    list.AddEmission(emitter->Playing(), &present);
  }
  // Without a pose, their attached and weather sprays are skipped.
  for (const Emission& emission : Emitter::Lingering()) list.AddEmission(emission, nullptr);
  for (const Trail* trail : Trail::Running()) list.AddTrail(*trail);
  for (const Lamp* lamp : Lamp::Running()) list.AddLamp(*lamp);
  return list.Finish();
}

std::vector<Glimmer> GatherGlimmers(const View& view) {
  std::vector<Glimmer> glimmers;
  const float dark = 0.35f + 0.85f * view.Light.Night;
  const auto add = [&](Glimmer glimmer, float brightness) {
    // Squares the colour as well as scaling it: a part of 0.5 becomes 0.25 before brightness and
    // darkness are applied.
    glimmer.Light *= glimmer.Light * brightness * dark;
    if (brightness > 0 && view.Sees(glimmer.Position, glimmer.Range)) glimmers.push_back(glimmer);
  };
  for (const Lamp* lamp : Lamp::Running()) {
    if (lamp->Kind == LampKind::kSun) continue;
    // No cosine is as low as -2, so a lamp that is not a spot shines in all directions.
    const float cone = lamp->Kind == LampKind::kSpot ? std::cos(Radians(lamp->SpotAngle / 2)) : -2;
    add({lamp->Position(), lamp->Range, Rgb(lamp->Tint), lamp->Self().Forward(), cone}, lamp->Intensity);
  }
  for (const Emitter* emitter : Emitter::Running()) {
    const Effect& look = *emitter->Playing().Look;
    if (look.LightRange <= 0) continue;
    const float range = look.LightRange * emitter->Scale;
    add({emitter->Position() + kUp * (range * 0.08f), range, Rgb(look.Light)}, BrightnessOf(emitter->Playing()));
  }
  // Ranks by distance measured in the light's own range: one of range 10 at 20 away scores 2, and
  // comes before one of range 2 at 6 away, which scores 3. Those beyond kMostGlimmers are dropped
  // from the far end.
  std::ranges::sort(glimmers, {}, [&](const Glimmer& each) { return Distance(each.Position, view.Eye) / each.Range; });
  if (glimmers.size() > View::kMostGlimmers) glimmers.resize(View::kMostGlimmers);
  return glimmers;
}

}  // namespace motti
