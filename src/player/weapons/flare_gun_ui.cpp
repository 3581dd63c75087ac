/*
 * Aims while the button is held, then fires, lowers the pistol and draws for a skill.
 */
#include "player/weapons/flare_gun_ui.h"

#include "player/skill_draw.h"
#include "player/view.h"
#include "player/weapons/revolver_tool_control.h"

namespace motti {

void FlareGunUI::FireFlareButtonDown() { RaisePistol(); }

void FlareGunUI::FireFlareButtonUp() {
  RevolverToolControl::Instance->FireFlare();
  LowerPistol();
  // Hidden for six seconds, which sets the pause between flares. The view widens earlier, after
  // half a second.
  FlareFireButton->Hide();
  CallAfter<&FlareGunUI::FlareButtonOn>(6);
  CallAfter<&FlareGunUI::DelayFieldOfViewToNormal>(0.5f);
  DrawSkillGain({{&SkillManager::Tactics, 1, "Tactics skill+"}, {&SkillManager::Leadership, 1, "Leadership skill+"}});
}

void FlareGunUI::DelayFieldOfViewToNormal() { SetFieldOfView(kNormalView); }

}  // namespace motti
