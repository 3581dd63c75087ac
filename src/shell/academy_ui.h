// The start menu's reading room. It only turns pages: all that they say is the scene's.
#pragma once

#include "platform/core/core.h"

namespace motti {

class AcademyUI final : public Singleton<AcademyUI> {
 public:
  // A topic with an index and pages of its own.
  struct Chapter {
    Ref<Object> Menu;
    List<Ref<Object>> Pages;
  };

  void AcademyButtonClick();
  void AcademyMainBackButtonClick();
  void OpenTopic(Ref<Object> topic);
  void AcademyBackButtonClick();
  void OpenPage(Chapter AcademyUI::*chapter, int page);
  void BackToIndex(Chapter AcademyUI::*chapter);

  Ref<Object> AcademyMenu;
  Ref<Object> AcademyMain;
  Ref<Object> GuideUI;
  Ref<Object> MapUI;
  Ref<Object> HistoryUI;
  Ref<Object> WeaponsUI;
  Ref<Object> UnitsUI;
  Ref<Object> OrdersUI;
  Ref<Object> FortifyUI;
  Chapter Weapons;
  Chapter Units;
};

}  // namespace motti
