// The language page. Each language has a start menu of its own.
#pragma once

#include <string_view>

#include "platform/core/core.h"

namespace motti {

enum class Language;

class LanguageMenuControl final : public Component {
 public:
  static std::string_view SceneOf(Language language);

  void LanguageButtonClick(Language language);
};

}  // namespace motti
