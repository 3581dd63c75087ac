// The menu in which the player picks another front. On the main map he is only moved; other fronts load their scene.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class TransferMenuUI final : public Singleton<TransferMenuUI> {
 public:
  // The menu of one side.
  struct Menu {
    Ref<Object> MainUI;
    Ref<Text> StartSectorDisplay;
    List<Ref<Object>> SectorSelectTex;  // a picture for each start sector
    Ref<Object> StartSectorUpButton;
    Ref<Object> StartSectorDownButton;
  };

  void UpdateStartSectorDisplay();
  void StartSectorUpClick();
  void StartSectorDownClick();
  void PlayButtonClick();

  Menu& MenuOf(Side side) { return BySide(side, TransferMenuFinnish, TransferMenuSoviet); }

  Menu TransferMenuFinnish;
  Menu TransferMenuSoviet;

 private:
  void Started() override { UpdateStartSectorDisplay(); }
  void ChooseFront(int front);
};

}  // namespace motti
