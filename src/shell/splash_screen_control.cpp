/*
 * Asks for the start menu, then sets the language to English in memory and in the store, and
 * applies the stored volume.
 */
#include "shell/splash_screen_control.h"

#include "platform/audio/listener.h"
#include "platform/store/store.h"
#include "shell/game_manager.h"

namespace motti {

void SplashScreenControl::Started() {
  LoadScene("StartMenu");
  Store& store = Use<Store>();
  GameManager::Instance->Language = Language::kEnglish;
  store.SetInt("Language", static_cast<int>(Language::kEnglish));
  store.SetInt("LanguageSet", 1);
  const float volume = store.GetFloat("AudioListenerVolume");
  // The flag says whether a volume was stored, so 0 stays a valid choice; NaN and infinity are
  // ignored.
  if (store.GetInt("AudioListenerVolumeSet") == 1 && std::isfinite(volume)) Listener::SetVolume(volume);
}

}  // namespace motti
