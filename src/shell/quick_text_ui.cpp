/*
 * Shows a text on one of three lines and sets a timer that hides it again. Each line has its own
 * timer, so a message on one does not shorten another. A headline that meets an open Notice is
 * kept in waiting_headline_ and tried again until the notice is gone.
 */
#include "shell/quick_text_ui.h"

#include "platform/ui/widgets.h"

namespace motti {

void QuickTextUI::SetText(std::string text) {
  // The timer of the message before would otherwise hide this one too early.
  Cancel<&QuickTextUI::TextOff>();
  QuickTextDisplay->SetText(std::move(text));
  CallAfter<&QuickTextUI::TextOff>(DisplayTime);
  QuickTextDisplayUI->Show();
}

void QuickTextUI::SetHeadlineText(std::string text) {
  constexpr float kWaitingLook = 0.25f;  // seconds between looks at the notice
  // A newer headline replaces the one that waits, and just one look at the notice stays scheduled.
  Cancel<&QuickTextUI::ShowWaitingHeadline>();
  if (Notice && Notice->IsShown()) {
    waiting_headline_ = std::move(text);
    CallAfter<&QuickTextUI::ShowWaitingHeadline>(kWaitingLook);
    return;
  }
  Cancel<&QuickTextUI::TextHeadlineOff>();
  QuickHeadlineTextDisplay->SetText(std::move(text));
  // With the default DisplayTime this is 2.5 + 2 = 4.5 s.
  CallAfter<&QuickTextUI::TextHeadlineOff>(DisplayTime + 2);
  QuickHeadlineTextDisplayUI->Show();
}

void QuickTextUI::SetColorText(std::string text) {
  Cancel<&QuickTextUI::TextColorOff>();
  QuickTextColorDisplay->SetText(std::move(text));
  CallAfter<&QuickTextUI::TextColorOff>(DisplayTime);
  QuickTextColorDisplayUI->Show();
}

void QuickTextUI::TextOff() { QuickTextDisplayUI->Hide(); }
void QuickTextUI::TextHeadlineOff() { QuickHeadlineTextDisplayUI->Hide(); }
void QuickTextUI::TextColorOff() { QuickTextColorDisplayUI->Hide(); }

}  // namespace motti
