/*
 * Moves an alpha value a little each frame and paints it on the object's image until it reaches
 * its end. FadeIsDone holds the fade still until DelayedStart clears it, while Reset starts at
 * once, without the delay.
 */
#include "shell/fade_black.h"

#include "platform/ui/widgets.h"

namespace motti {

void FadeBlack::Reset() {
  FadeIsDone = false;
  NewAlphaValue = FadeToBlack ? 0 : 1;
}

void FadeBlack::Created() { NewAlphaValue = FadeToBlack ? 0 : 1; }

void FadeBlack::Started() { StartDelay > 0 ? CallAfter<&FadeBlack::DelayedStart>(StartDelay) : DelayedStart(); }

void FadeBlack::Frame() {
  // Tested before the step, so the last, clamped colour has been painted by the time the fade
  // counts as done.
  FadeIsDone = FadeIsDone || (FadeToBlack ? NewAlphaValue >= 1 : NewAlphaValue <= 0);
  if (FadeIsDone) return;
  NewAlphaValue += (FadeToBlack ? FadeSpeed : -FadeSpeed) * kFrameTime;
  NewColor = {0, 0, 0, Clamp01(NewAlphaValue)};
  Self().Get<Image>()->SetColour(NewColor);
}

}  // namespace motti
