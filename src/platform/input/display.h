// What the game knows of the machine that it runs on.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/world.h"

namespace motti {

// Reached with Use<Display>(). The window, if there is one, keeps Size true and follows FullScreen.
class Display final : public Service {
 public:
  float AspectRatio() const { return Size.x / Size.y; }

  Vec2 Size{1280, 720};  // pixels
  bool FullScreen = false;
  // Which of a text's wordings is shown.
  std::function<int()> Language = [] { return 0; };
};

// Such as "1.0.0".
std::string_view ApplicationVersion();

// The date and time on the player's clock, after a pattern of std::strftime.
std::string LocalTimeText(const char* pattern = "%Y-%m-%d %H:%M");

}  // namespace motti
