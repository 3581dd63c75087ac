// Writes the player's campaign into the store. Sandbox battles are never saved. It outlives the scenes.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SaveManager final : public Singleton<SaveManager> {
 public:
  void SaveGame();
  // Tells the player how it went.
  void SaveToDisk();
  // Forgets which strongholds have changed hands in the campaign of the player's side.
  void ClearSavedBases();
  // Appends what was built in this battle to the stored log.
  void SaveConstructedStructures();

 private:
  void Created() override { Self().Persist(); }
  void SaveStrongholds();
};

}  // namespace motti
