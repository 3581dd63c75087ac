/*
 * Toggles the torch by the WeldingTorchOn flag of WeldToolControl, switching particles and repair
 * loop together. Switching off leaves the tool itself in view; UnEquipTool hides it too, along
 * with the panel.
 */
#include "player/weapons/welding_tool_ui.h"

#include "player/weapons/weld_tool_control.h"

namespace motti {

void WeldingToolUI::WeldToolUseButtonClick() {
  WeldToolControl::Instance->WeldingTorchOn ? WeldToolOff() : WeldToolOn();
}

void WeldingToolUI::WeldToolOn() {
  WeldToolControl& torch = *WeldToolControl::Instance;
  torch.WeldTool->Show();
  torch.WeldParticles->Show();
  torch.StartWeldTorch();
}

void WeldingToolUI::WeldToolOff() {
  WeldToolControl::Instance->WeldParticles->Hide();
  WeldToolControl::Instance->StopWeldTorch();
}

void WeldingToolUI::UnEquipTool() {
  WeldToolOff();
  WeldTorchUI->Hide();
  WeldToolControl::Instance->WeldTool->Hide();
}

}  // namespace motti
