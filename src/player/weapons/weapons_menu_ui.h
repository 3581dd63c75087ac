// Shows the weapons menu for a moment.
#pragma once

#include "platform/core/core.h"

namespace motti {

class WeaponsMenuUI final : public Singleton<WeaponsMenuUI> {
 public:
  void WeaponsMenuOpen();

  Ref<Object> WeaponsMenu;

 private:
  void WeaponsMenuClose() { WeaponsMenu->Hide(); }
};

}  // namespace motti
