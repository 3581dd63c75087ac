// National markings. Each lies flat about the kit's origin, just proud of it, and is seen from +z: place it with
// kit.At(point, {0, 90, 0}) on a right side, or {-90, 0, 0} on a top.
#pragma once

#include "common/side.h"
#include "platform/render/kit.h"

namespace motti::models {

void Roundel(const Kit& kit, float radius);
void Star(const Kit& kit, Colour colour, float radius);
// The blue and white roundel, or the red star.
void Marking(const Kit& kit, Side side, float radius);
// The cross flag or the red flag, seen from both sides. It hangs in folds from the origin down, and flies along -z.
void FlagCloth(const Kit& kit, Side side, float length);

}  // namespace motti::models
