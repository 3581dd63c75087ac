// The one channel for telling the player something during a battle: three lines, each of which hides itself again.
// For a message in English and Russian use shell/messages.h.
#pragma once

#include <string>

#include "platform/core/core.h"

namespace motti {

class QuickTextUI final : public Singleton<QuickTextUI> {
 public:
  void SetText(std::string text);
  void SetHeadlineText(std::string text);
  void SetColorText(std::string text);

  Ref<Object> QuickTextDisplayUI;
  Ref<Object> QuickHeadlineTextDisplayUI;
  Ref<Object> QuickTextColorDisplayUI;
  Ref<Text> QuickTextDisplay;
  Ref<Text> QuickHeadlineTextDisplay;
  Ref<Text> QuickTextColorDisplay;
  // A paper that takes the headline's place: while it is shown, the headline waits.
  Ref<Object> Notice;
  float DisplayTime = 2.5f;  // seconds; a headline stays 2 s longer

 private:
  void ShowWaitingHeadline() { SetHeadlineText(std::move(waiting_headline_)); }
  void TextOff();
  void TextHeadlineOff();
  void TextColorOff();

  std::string waiting_headline_;
};

}  // namespace motti
