/*
 * Bakes a locomotive's loop, puff by puff over five turns of its wheels, and a crash made of an
 * explosion, nine blows on metal and a falling squeal.
 */
#include "content/sounds/trains.h"

#include "content/sounds/foley.h"

namespace motti::clips {

using namespace foley;

const Clip kSteamChuffing = Clip::Loop("SteamChuffing", [](Studio& studio) -> Wave {
  constexpr float kTurn = 1.2;  // of the driving wheels, which takes four puffs
  constexpr int kTurns = 5;
  constexpr float kPuffs[] = {1, 0.6, 0.8, 0.6};
  Wave train;
  // No two puffs of a worn valve gear are alike, nor quite on time.
  for (int puff = 0; puff < kTurns * 4; ++puff) {
    // Puffs are due 0.3 s apart, so a delay of up to 0.03 never changes their order.
    const float at = puff * kTurn / 4 + studio.Float(0, 0.03);
    const float hertz = studio.Float(820, 980);
    Wave steam = studio.Noise(0.6).BandPass({{0, hertz}, {0.3, hertz / 2}}, 0.7).Boost(210, 3, 4);
    train.Layer(steam.Decay(studio.Float(0.07, 0.095), 0.015), kPuffs[puff % 4] * studio.Float(0.8, 1), at);
    if (puff % 2 == 1) train.Layer(Clank(studio, studio.Float(290, 330), 0.035), studio.Float(0.12, 0.25), at + 0.13);
  }
  // The last puff starts at 5.7 s or just after and rings past 6, so Wrap folds its end over the
  // first. The loop holds whole turns, which puts the seam where the next strong puff is due. The
  // hiss comes after, already blended to the same 6 s.
  train.Wrap(kTurns * kTurn).Layer(studio.Noise(kTurns * kTurn + 0.3).HighPass(3500).Blend(kTurns * kTurn), 0.05);
  return train.Drive(1.3).Level(0.75);
});

const Clip kTrainCollision("TrainCollision", [](Studio& studio) -> Wave {
  Wave crash = Explosion(studio, {.Size = 0.7}).Level(0.7);
  for (int blow = 0; blow < 9; ++blow) {
    // The blows weaken from 1 through 0.74 to 0.26. Their spacing is drawn anew and multiplied by
    // the number, so later ones scatter more: the ninth falls between 0.8 and 1.28 s.
    crash.Layer(Clank(studio, studio.Float(130, 520), 0.25), 1 / (1 + blow * 0.35), blow * studio.Float(0.1, 0.16));
  }
  crash.Layer(studio.Noise(1.6).BandPass({{0, 2300}, {1.6, 1500}}, 40).Fade(0.1, 1), 0.4, 0.1);
  return crash.Drive(2).Level(0.92);
});

}  // namespace motti::clips
