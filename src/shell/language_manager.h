// The typeface of orders, reports and instruments in Russian.
#pragma once

#include "platform/core/core.h"

namespace motti {

enum class Typeface;

class LanguageManager final : public Singleton<LanguageManager> {
 public:
  Typeface RussianTypewriterFont{};
};

}  // namespace motti
