// The game's window, with an OpenGL ES 3.0 context, and the source of all real input.
#pragma once

#include <memory>
#include <string>

namespace motti {

class Window {
 public:
  // Throws, with one line for the player, when there is no display or no way to draw on it.
  explicit Window(const char* title);
  ~Window();

  // Hands what has happened to the current world, and brings the window and its Display into agreement.
  void Poll();
  // Minimised, or behind another app on a phone: nothing should run or be drawn.
  bool IsInBackground() const;
  void Present();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The player's own folder for this program, ending in a separator. Empty if none can be made.
std::string PreferenceFolder(const char* program);

}  // namespace motti
