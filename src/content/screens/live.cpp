/*
 * Hangs small closures on screen objects that copy the game's state into widgets as the object
 * starts and again on each frame. Keep attaches one, and the other helpers are built on it.
 */
#include "content/screens/live.h"

#include "shell/game_manager.h"

namespace motti::theme {
namespace {

class Keeper final : public Component {
 public:
  Action Update;

 private:
  void Started() override { Update(); }
  void Frame() override { Update(); }
};

}  // namespace

void Keep(Piece piece, Action update) { piece->Add<Keeper>().Update = std::move(update); }

void GreyEnds(Piece stepper, std::function<bool(int step)> moves) {
  const Ref<Object> down_object = stepper->FindChild(stepper->Name() + "Down");
  const Ref<Button> down = down_object->Get<Button>();
  const Ref<Button> up = stepper->FindChild(stepper->Name() + "Up")->Get<Button>();
  // The keeper sits on the minus tile yet serves both, so the plus tile is refreshed only while
  // the minus one runs.
  Keep(*down_object, [=, moves = std::move(moves)] {
    down->SetEnabled(moves(-1));
    up->SetEnabled(moves(1));
  });
}

void Echo(Piece value, const std::function<int()>& choice, const std::vector<Words>& wordings) {
  // [=] copies `choice` and `wordings`, though they come as references, so the caller's own may
  // go.
  Keep(value, [=, text = Ref<Text>(value)] {
    const Language language = GameManager::Instance->Language;
    const Words& words = wordings.at(choice());
    if (language == Language::kSpanish) text->SetText(std::string(words.Spanish));
    if (language == Language::kGerman) text->SetText(std::string(words.German));
    if (language == Language::kFinnish) text->SetText(std::string(words.Finnish));
  });
}

}  // namespace motti::theme
