// Measures of a baked clip, for judging a recipe by numbers as well as by ear: how sharply it starts, how bright that
// start is, how its tail dies, and how far apart two clips sound. The baker prints them (baker --measure), and the
// sound tests hold the weapons to them.
#pragma once

#include <vector>

#include "platform/audio/clip.h"

namespace motti::measure {

// Decibels by which the first 2 ms after the onset stand above the 5 to 30 ms that follow: a crack shows as a rise
// of 8 dB or more, a thump as next to none. The onset is the first sample above a hundredth of the peak.
float CrackRise(const Samples& samples);
// The share of the first 10 ms's energy that lies above 2 kHz.
float HighShare(const Samples& samples);
// The loudest stretch of that many seconds, in decibels of full scale.
float LoudestDb(const Samples& samples, float seconds);
// How far the level (over 50 ms) has fallen that many seconds after its loudest moment, in decibels.
float FallAfter(const Samples& samples, float seconds);
// Where the whole clip's energy is centred, and its strongest frequency, in hertz.
float Centroid(const Samples& samples);
float PeakHertz(const Samples& samples);

// A picture of a clip as the ear hears it: 40 bands on the mel scale, in decibels below its own loudest cell, in
// frames of 1024 samples every 256.
struct MelPicture {
  static constexpr int kBands = 40;
  std::vector<std::vector<float>> Frames;
};
MelPicture Picture(const Samples& samples);
// The mean difference in decibels between two pictures, laid side by side from their onsets, over the cells where
// either lies within 45 dB of its loudest (quieter cells count as 45 dB down). Two takes of one shout lie 3 to 11 dB
// apart; two weapons that a player tells apart, 7 or more.
float Distance(const MelPicture& one, const MelPicture& other);

// Every two of the pictures and how far apart they lie, closest first; pairs equally far keep the order of their
// indices.
struct Apart {
  float Distance;
  std::size_t One;
  std::size_t Other;
};
std::vector<Apart> Pairs(const std::vector<MelPicture>& pictures);

}  // namespace motti::measure
