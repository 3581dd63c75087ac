// Restores a saved campaign into a battle, and knows whether the battle continues one. It outlives the scenes.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class StrongpointControl;

class LoadManager final : public Singleton<LoadManager> {
 public:
  void LoadGame(Side side);
  void LoadGameCSA() { LoadGame(Side::kFinnish); }
  void LoadGameUnion() { LoadGame(Side::kSoviet); }
  void UpdateLoadGameMenu();
  void RetrySameScene();

  // Those that the side held at the start of the scene and must hand over.
  List<Ref<Object>>& StrongholdsChangingFaction(Side side) {
    return BySide(side, FinnishStrongholdsChangingFaction, SovietStrongholdsChangingFaction);
  }

  bool LoadingGame = false;
  bool Transferring = false;  // the saved position is on another map
  List<Ref<Object>> FinnishStrongholdsChangingFaction;
  List<Ref<Object>> SovietStrongholdsChangingFaction;

 private:
  void Created() override { Self().Persist(); }
  void LoadStrongholds();
  static void HandOver(StrongpointControl& stronghold, Side taker);
  static void LoadConstructedStructures(Side side);
};

}  // namespace motti
