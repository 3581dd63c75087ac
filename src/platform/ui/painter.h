// Draws the interface over whatever is in the bound target.
#pragma once

#include <memory>

namespace motti::ui {

// It needs the renderer's context for as long as it lives.
class Painter {
 public:
  Painter();
  ~Painter();

  // At the size of the Display.
  void Draw();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace motti::ui
