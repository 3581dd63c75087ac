/*
 * Moves a water surface down and up at a steady rate and shifts its texture along with it, turning
 * round every three seconds.
 */
#include "terrain/water_texture_anim.h"

#include "platform/render/water_view.h"

namespace motti {

void WaterTextureAnim::Started() {
  WaterMaterial->TextureOffset = Vec2(startoffset);
  WaterMaterial->TextureScale = Vec2(startscale);
}

void WaterTextureAnim::Frame() {
  ReverseTimer += kFrameTime;
  if (ReverseTimer > 3) {
    Reverse = !Reverse;
    ReverseTimer = 0;
  }
  // At 0.1 m per second, three seconds make 0.3 m. The texture offset follows the same swell, so
  // it returns together with the water.
  const float swell = (Reverse ? 0.1f : -0.1f) * kFrameTime;
  WaterHeight += swell;
  Self().SetPosition(AtHeight(Position(), WaterHeight));
  WaterMaterial->TextureOffset += ScaleRate * swell;
}

}  // namespace motti
