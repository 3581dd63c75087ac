#include "content/sounds/phrase.h"

#include "platform/audio/studio.h"

namespace motti {
namespace {

constexpr std::string_view kMen[] = {"m1", "m2", "m3", "m4", "m6", "m7"};

struct Delivery {
  int Pitch;
  int WordsPerMinute;
  float Raise;   // of the pitch, beyond what the synthesiser reaches
  float Strain;  // how hard the throat is driven
  float Rasp;    // how rough the voice breaks
  float Peak;    // low enough that a shout stays under a shot, as the mix's ladder wants
};

// A man who yells over gunfire speaks up by half an octave or more, drags his vowels and presses his throat.
constexpr Delivery DeliveryOf(Phrase::Manner manner) {
  if (manner == Phrase::Manner::kShouted) return {92, 150, 1.5, 3.5, 1, 0.5};
  if (manner == Phrase::Manner::kSpoken) return {58, 170, 1, 1.8, 0, 0.4};
  return {38, 150, 1, 1, 0, 0.28};
}

Wave Say(Studio& studio, const Phrase::Line& line, std::string_view language, const Delivery& delivery) {
  // The synthesiser hurries through Russian.
  const int pace = delivery.WordsPerMinute - (language == "ru" ? 35 : 0);
  Wave voice = studio.Speak({.Text = line.Text,
                             .Language = language,
                             .Voice = kMen[studio.Int(0, std::size(kMen))],
                             .Pitch = delivery.Pitch + studio.Int(-11, 12),
                             .WordsPerMinute = pace + studio.Int(-12, 13)});
  // Without the synthesiser, as in a game without the sound bank, the words are silence as long as they would last.
  if (voice.Trim().Count() == 0) return Wave(line.Seconds);
  // Another speed is another size of chest; the flutter and the breath take the machine's evenness away.
  voice.Speed(studio.Float(0.95, 1.06) + delivery.Strain * 0.02);
  if (delivery.Raise > 1) voice.Raise(delivery.Raise * studio.Float(0.92, 1.08));
  const float seconds = voice.Length();
  voice.Shape(studio.Wander(seconds, 70, 1 - delivery.Strain * 0.11, 1));
  // Roughness is a flutter of the level some tens of times a second, uneven from one beat to the next.
  voice.Shape(studio.Wander(seconds, studio.Float(55, 80), 1 - delivery.Rasp * 0.45, 1));
  voice.Layer(studio.Noise(seconds).LowPass(900).Modulate(voice), delivery.Strain * 0.025);
  voice.HighPass(70 + delivery.Strain * 45).Boost(1900, 0.9, delivery.Strain * 0.35).Drive(delivery.Strain);
  voice.HighPass(60).LowPass(5200).Fade(0.004, 0.05);
  voice.Echo(0.13, delivery.Strain * 0.025).Reverb(0.45, 0.15).Trim().Level(delivery.Peak);
  return line.Seconds > 0 ? voice.Cut(line.Seconds) : voice;
}

}  // namespace

Phrase::Phrase(std::string_view name, std::string_view language, Manner manner, std::initializer_list<Line> takes) {
  for (const Line& line : takes) {
    AddTake(name, [=](Studio& studio) { return Say(studio, line, language, DeliveryOf(manner)); });
  }
  ListTakes();
}

Phrase::Phrase(std::string_view name, int count, const Clip::Recipe& recipe) {
  for (int take = 0; take < count; ++take) AddTake(name, recipe);
  ListTakes();
}

Phrase::~Phrase() = default;

void Phrase::ListTakes() {
  std::vector<const Clip*> takes;
  for (const Clip& take : takes_) takes.push_back(&take);
  any_.emplace(std::move(takes));
}

void Phrase::AddTake(std::string_view name, Clip::Recipe recipe) {
  names_.push_back(std::string(name) + std::to_string(takes_.size() + 1));
  takes_.emplace_back(names_.back(), std::move(recipe));
}

}  // namespace motti
