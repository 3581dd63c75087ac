/*
 * Tries a list of skill draws in order and changes at most one skill a call, up or down by
 * SkillGain.
 */
#include "player/skill_draw.h"

#include "shell/messages.h"
#include "shell/quick_text_ui.h"

namespace motti {
namespace {

void Announce(const SkillDraw& draw) {
  if (!draw.Russian.empty()) {
    ShowText(draw.English, draw.Russian);
  } else if (!draw.English.empty()) {
    QuickTextUI::Instance->SetText(std::string(draw.English));
  }
}

bool DrawSkillChange(std::initializer_list<SkillDraw> draws, float direction) {
  SkillManager& skills = *SkillManager::Instance;
  for (const SkillDraw& draw : draws) {
    // Order shapes the odds: of two draws at 0.5 after scaling, the second comes up 0.25 of the
    // time. A kOtherwise draw always hits, so a draw listed after it is never reached.
    if (draw.Odds != kOtherwise && !random::Chance(draw.Odds * skills.SkillGainFraction)) continue;
    skills.*draw.Skill += direction * skills.SkillGain;
    Announce(draw);
    return true;
  }
  return false;
}

}  // namespace

bool DrawSkillGain(std::initializer_list<SkillDraw> draws) { return DrawSkillChange(draws, 1); }

bool DrawSkillLoss(std::initializer_list<SkillDraw> draws) { return DrawSkillChange(draws, -1); }

}  // namespace motti
