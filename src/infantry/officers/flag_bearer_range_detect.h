// The ground around a flag bearer, who is this object's parent. Men of his side move faster on it, and the player's
// orders carry farther.
#pragma once

#include "platform/core/core.h"

namespace motti {

class OfficerAI;

class FlagBearerRangeDetect final : public Component {
 public:
  Ref<OfficerAI> FromOfficerAI;

 private:
  void Entered(Object& other) override;
  void Left(Object& other) override;
  void Removed() override;
  // The man's, or the player's, `FlagBearerNear`. Null unless he is of the bearer's side.
  Ref<Object>* FlagNear(Object& man) const;
  void Inspire(Object& man, bool inspired) const;

  List<Ref<Object>> inspired_;
};

}  // namespace motti
