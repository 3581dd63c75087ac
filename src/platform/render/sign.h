// A text that stands in the scene, centred on its object. It reads rightly when seen along the object's +z, and grows
// with the object's scale.
#pragma once

#include <string>

#include "platform/core/colour.h"
#include "platform/render/staged.h"

namespace motti {

class Sign final : public Staged<Sign> {
 public:
  explicit Sign(std::string text = {}) : text_(std::move(text)) {}

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  Colour Tint;
  float LineHeight = 1;  // metres
  bool OnTop = true;     // shows through whatever is in front of it

 private:
  std::string text_;
};

}  // namespace motti
