/*
 * Measures the display's aspect ratio and picks the side by which the canvas scales; without a
 * canvas it does nothing.
 */
#include "shell/screen_resolution_ui.h"

#include "platform/input/display.h"
#include "platform/ui/widgets.h"

namespace motti {

void ScreenResolutionUI::Fit() {
  if (!canvascaler) return;
  ResolutionRatio = Use<Display>().AspectRatio();
  // 4:3 is about 1.33 and matches the width; 16:9 is about 1.78 and matches the height.
  canvascaler->Match = ResolutionRatio <= 1.5f ? Canvas::Scaling::kMatchWidth : Canvas::Scaling::kMatchHeight;
}

}  // namespace motti
