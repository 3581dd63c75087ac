// The ships of both navies.
#pragma once

#include "platform/core/template.h"

namespace motti::templates {

// Templates ending in CSN build Finnish ships and those ending in Union build Soviet ones. Five
// types appear in both lists.
extern const Template kIroncladCSN, kSteamerGunboatCSN, kSteamerCSN, kTorpedoBoatCSN, kGunboatCSN, kMortarBargeCSN;
extern const Template kSloopOfWarUnion, kIroncladUnion, kSteamerGunboatUnion, kSteamerUnion, kMortarSchoonerUnion,
    kTorpedoBoatUnion, kGunboatUnion, kMortarBargeUnion;
extern const Template kFlatboat;

}  // namespace motti::templates
