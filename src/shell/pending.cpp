// Empty bodies of operations that are declared but not yet written.
#include "shell/button_size_flip_flop.h"
#include "shell/camera_main_control.h"
#include "shell/camera_manager.h"
#include "shell/camera_map_control.h"
#include "shell/campaign_keys.h"
#include "shell/fade_black.h"
#include "shell/game_main_ui.h"
#include "shell/load_manager.h"
#include "shell/messages.h"
#include "shell/save_manager.h"
#include "shell/start_manager.h"
#include "shell/takes.h"
#include "shell/text3d_rot_to_cam.h"
#include "shell/war_manager.h"

namespace motti {

// Handlers with empty bodies: a call returns at once and changes nothing. Each gives the linker a
// definition for a method that GameMainUI declares. When a body is written in another source file,
// its line here has to go, since a second definition of the same method is an error.
void GameMainUI::RepeaterButtonClick() {}
void GameMainUI::Repeater2ButtonClick() {}
void GameMainUI::SniperButtonClick() {}
void GameMainUI::SaberButtonClick() {}
void GameMainUI::FlareGunButtonClick() {}
void GameMainUI::BinocularsButtonClick() {}
void GameMainUI::PanzerfaustButtonClick() {}
void GameMainUI::PanzerschreckRPzB54ButtonClick() {}
void GameMainUI::LampButtonClick() {}
void GameMainUI::WeldingToolButtonClick() {}
void GameMainUI::ChangeWeaponButtonClick() {}
void GameMainUI::MusketReloadButtonClick() {}
void GameMainUI::MusketMeleeAttackButtonClick() {}
void GameMainUI::MusketBayonetAttackButtonClick() {}
// A press and its release arrive as two separate calls, so whatever must last between them has to
// be kept in a field and not in a local variable.
void GameMainUI::RevolverButtonDown() {}
void GameMainUI::RevolverButtonUp() {}
void GameMainUI::RevolverReloadButtonClick() {}
void GameMainUI::SaberButtonDownClick() {}
void GameMainUI::SaberButtonUpClick() {}
void GameMainUI::SaberParryButtonDownClick() {}
void GameMainUI::SaberParryButtonUpClick() {}
void GameMainUI::CommandChargeButtonClick() {}
void GameMainUI::HandGrenadeButtonDown() {}
void GameMainUI::HandGrenadeButtonUp() {}
void GameMainUI::MolotovButtonUp() {}
void GameMainUI::ATGrenadeButtonUp() {}
void GameMainUI::ATGrenadeSpecialButtonUp() {}
void GameMainUI::PanzerfaustFireButtonClick() {}
void GameMainUI::PanzerschreckFireButtonClick() {}
void GameMainUI::MountHorse() {}
// The spelling has to match the declaration in the class, or the definition does not compile.
void GameMainUI::DisountHorse() {}
void GameMainUI::TakeLandMineFromSupplyCrate() {}
void GameMainUI::PlaceLandMine() {}

}  // namespace motti
