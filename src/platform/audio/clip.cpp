#include "platform/audio/clip.h"

#include "platform/audio/bank.h"
#include "platform/audio/studio.h"

namespace motti {

Clip::Clip(std::string_view name, Recipe recipe) : Clip(name, std::move(recipe), false) {}

Clip::Clip(std::string_view name, Recipe recipe, bool loops)
    : Catalogued(name), recipe_(std::move(recipe)), loops_(loops) {}

Clip Clip::Loop(std::string_view name, Recipe recipe) { return {name, std::move(recipe), true}; }

Clip::Clip(std::vector<const Clip*> takes) : takes_(std::move(takes)), loops_(false) {}

Clip::~Clip() = default;

float Clip::Length() const {
  if (!takes_.empty()) return takes_.front()->Length();
  if (length_ == 0) {
    const std::size_t banked = Bank::Installed().CountOf(Name());
    // The bank's count comes from its index, so no samples are read unless the clip is missing
    // there.
    length_ = static_cast<float>(banked > 0 ? banked : Load().size()) / kSampleRate;
  }
  return length_;
}

Samples Clip::Load() const {
  if (!takes_.empty()) return takes_.front()->Load();
  if (Samples banked = Bank::Installed().Read(Name()); !banked.empty()) return banked;
  Studio studio(Name());
  return Make(studio);
}

Samples Clip::Make(Studio& studio) const {
  Wave wave = recipe_(studio);
  // A loop is left unfaded, as fading its ends would be heard at each join.
  if (!IsLoop()) wave.Fade(0.0003f, 0.02f);
  return wave.Quantised();
}

}  // namespace motti
