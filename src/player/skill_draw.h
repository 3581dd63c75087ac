// The one way in which the player's skills change: draws in a fixed order, of which the first success counts.
//
//   DrawSkillGain({{&SkillManager::Saber, 1.5f, "Saber skill+"},
//                  {&SkillManager::Reputation, kOtherwise, "Reputation+", "репутации+"}});
#pragma once

#include <initializer_list>
#include <limits>
#include <string_view>

#include "player/skill_manager.h"

namespace motti {

// Odds that always win, without a draw.
inline constexpr float kOtherwise = std::numeric_limits<float>::infinity();

struct SkillDraw {
  float SkillManager::*Skill;
  float Odds;                     // a multiple of SkillGainFraction
  std::string_view English = {};  // empty: no message
  std::string_view Russian = {};  // empty: the English shows in every language
};

// Raise or lower the winning skill by SkillGain and show its message. Both tell whether any draw won.
bool DrawSkillGain(std::initializer_list<SkillDraw> draws);
bool DrawSkillLoss(std::initializer_list<SkillDraw> draws);

}  // namespace motti
