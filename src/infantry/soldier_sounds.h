// Which line a soldier shouts and which tune a musician plays. Each call draws one.
#pragma once

#include "common/side.h"
#include "platform/parts.h"

namespace motti::soldier_sounds {

// Null when he holds his tongue after all.
const Clip* BattleCry(Side side);
const Clip* ChargeCry(Side side);
const Clip* ReloadCall(Side side);
const Clip* PanicCry(Side side);
const Clip* IdleTune(Side side);
const Clip* MarchingTune(Side side);

// An officer or a rider who draws his pistol on a man, and an officer who draws it on the player.
const Clip* PistolCall();
const Clip* FireCall();

// What the player calls out with an order.
const Clip* FollowOrder(Side side);
const Clip* StayOrder(Side side);
const Clip* ChargeOrder(Side side);

// What his men answer: alone and on foot, or else in the saddle or in the ranks of a formation.
const Clip* FollowReply(Side side);
const Clip* StayReply(Side side);
const Clip* ChargeReply(Side side);
const Clip* TroopFollowReply();
const Clip* TroopStayReply();
const Clip* TroopChargeReply(Side side);

}  // namespace motti::soldier_sounds
