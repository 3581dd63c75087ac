// The pictures of the particles, painted by formula onto one texture.
#pragma once

#include "platform/render/effect.h"
#include "platform/render/internal/gl.h"

namespace motti {

gl::Texture PaintSpriteSheet();
// Left, bottom, right and top.
Vec4 AreaOf(Sprite sprite);

}  // namespace motti
