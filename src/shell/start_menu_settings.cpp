// The start menu's settings and hall of fame. A change acts at once, and is on disk with the next save.
#include "platform/audio/listener.h"
#include "platform/render/quality.h"
#include "platform/store/store.h"
#include "platform/ui/widgets.h"
#include "player/skill_manager.h"
#include "shell/captions.h"
#include "shell/game_manager.h"
#include "shell/language_menu_control.h"
#include "shell/start_menu_control.h"

namespace motti {

void StartMenuControl::SettingsButtonClick() { Turn(MainMenu, SettingsMenu); }

// A language chosen on the game page is kept, and the menu comes back in it.
void StartMenuControl::SettingsBackButtonClick() {
  // The page turns before the language check, so Back works even when nothing changed.
  // StepLanguage alters only the game record; the store hears of a new language here. SaveToDisk
  // comes before LoadScene, so the choice is already saved when the other scene comes up. A player
  // who steps away and returns to this scene's language leaves without a write or a reload.
  Turn(SettingsMenu, MainMenu);
  const Language chosen = GameManager::Instance->Language;
  if (chosen == StartMenuSceneLanguageVersion) return;
  Use<Store>().SetInt("Language", static_cast<int>(chosen));
  SaveToDisk();
  LoadScene(LanguageMenuControl::SceneOf(chosen));
}

void StartMenuControl::OpenSettingsPage(Ref<Object> page) { Turn(SettingsMainMenu, page); }

// One handler serves the three pages, so it turns each of them without asking which is open. A new
// settings page has to join this list, or its Back would leave it up.
void StartMenuControl::SettingsSubBackButtonClick() {
  for (const Ref<Object>& page : {GameSettingsMenu, ControlsSettingsMenu, PerformanceSettingsMenu})
    Turn(page, SettingsMainMenu);
}

// Language codes count from 1 and index kNames less one, so the names must stay in the order of
// the codes. From 5, a step of +1 gives 6, which Limit holds at 5, and the display reads "Suomi".
// A step of 0 only refreshes the display and buttons.
void StartMenuControl::StepLanguage(int step) {
  constexpr std::array kNames{"English", "Russkiy", "Espanõl", "Deutsch", "Suomi"};
  const int code = Limit(LanguageChoice, static_cast<int>(GameManager::Instance->Language) + step, 1, kNames.size());
  GameManager::Instance->Language = static_cast<Language>(code);
  LanguageChoice.Display->SetText(kNames[code - 1]);
}

void StartMenuControl::SwitchInvertedControls() {
  // This is a reference into the game record, so the flip is in force before the store and the
  // displays read it.
  bool& inverted = GameManager::Instance->InvertedControls;
  inverted = !inverted;
  Use<Store>().SetInt("InvertedControls", inverted);
  UpdateControlsDisplays();
}

void StartMenuControl::SwitchJoystickMode() {
  JoystickMode& mode = GameManager::Instance->JoystickMode;
  // Whatever is not kNormal goes back to kNormal, so an unexpected value in the record mends
  // itself with one click.
  mode = mode == JoystickMode::kNormal ? JoystickMode::kLegacy : JoystickMode::kNormal;
  Use<Store>().SetInt("JoystickMode", static_cast<int>(mode));
  UpdateControlsDisplays();
}

// The record holds whole tenths, and the range 5 to 40 stands for 0.5 to 4.0. At 40 a step of +1
// stays at 40 and shows "4.0". A step of 0 still limits the record and sets the display, but
// writes nothing to the store.
void StartMenuControl::StepSensitivityAim(int step) {
  int& tenths = GameManager::Instance->SensitivityAim;
  tenths = Limit(SensitivityAim, tenths + step, 5, 40);
  SensitivityAim.Display->SetText(FormatNumber(tenths / 10.0f, "0.0"));
  if (step != 0) Use<Store>().SetInt("SensitivityAim", tenths);
}

void StartMenuControl::StepSensitivityFlight(int step) {
  float& sensitivity = GameManager::Instance->SensitivityFlight;
  // This setting is kept as a fraction, unlike the aim. Rounding to whole tenths before the step
  // keeps float error from piling up: 0.7 becomes 7, a step of +1 makes 8, and 0.8 is kept. The
  // range is 0.5 to 1.0.
  sensitivity = Limit(SensitivityFlight, RoundToInt(sensitivity * 10) + step, 5, 10) / 10.0f;
  SensitivityFlight.Display->SetText(FormatNumber(sensitivity, "0.0"));
  if (step != 0) Use<Store>().SetFloat("SensitivityFlight", sensitivity);
}

void StartMenuControl::StepVolume(int step) {
  // The listener itself holds the current volume, so the step starts from there and not from the
  // game record.
  const float volume = Limit(AudioLevel, RoundToInt(Listener::Volume() * 10) + step, 0, 10) / 10.0f;
  Listener::SetVolume(volume);
  // The exact comparison is sound because the volume comes from a whole number of tenths: from 0.1
  // a step of -1 gives 0 / 10, which is exactly 0, and the listener pauses. Any step up resumes
  // it.
  Listener::SetPaused(volume == 0);
  AudioLevel.Display->SetText(FormatNumber(volume, "0.0"));
  if (step == 0) return;
  Use<Store>().SetFloat("AudioListenerVolume", volume);
  Use<Store>().SetInt("AudioListenerVolumeSet", 1);
}

void StartMenuControl::StepQualityLevel(int step) {
  constexpr std::array<std::pair<const char*, const char*>, 3> kNames{
      {{"Low", "Низкий"}, {"Normal", "Обычный"}, {"High", "Высоко"}}};
  // Levels run from 2 to 4, and the names are indexed by the level less 2. From 4 a step of +1
  // gives 5, the first Limit brings it to 4, and "High" is shown. The second stepper then receives
  // a value already in range, so both pages agree.
  int level = Use<Quality>().Number() + step;
  for (const Stepper* stepper : {&QualityLevel, &QualityLevelNewGame}) {
    level = Limit(*stepper, level, 2, 4);
    Show(*stepper->Display, kNames[level - 2].first, kNames[level - 2].second);
  }
  Use<Quality>().SetNumber(level);
  if (step != 0) Use<Store>().SetInt("QualityLevel", level);
}

void StartMenuControl::DeleteAllSaveGames() {
  // The settings are written to this same store. The totals are read again only after the
  // deletion, or the record would take up the old ones; the fields after that are cleared by hand.
  // Saving comes last, so that the disk gets the emptied store.
  Use<Store>().DeleteAll();
  GameManager& game = *GameManager::Instance;
  game.ReadCareerTotals();
  game.VehiclesDestroyed = game.PlanesDestroyed = 0;
  game.UnlockedSectors[3] = game.UnlockedSectors[4] = false;
  SaveToDisk();
}

void StartMenuControl::HoFButtonClick() {
  Turn(MainMenu, HoFMenu);
  // The captions are filled anew at each opening, from the totals in the game record. The wordings
  // follow the order of the names in StepLanguage, and each set must keep the same placeholders.
  const GameManager& game = *GameManager::Instance;
  // The rank's name is the rules', which write it in English and Russian only.
  SetCaption(*HoFHighestRank,
             {"Highest Rank: {}", "Высшее звание: {}", "Rango más alto: {}", "Höchster Rang: {}", "Korkein arvo: {}"},
             SkillManager::NameOfRank(game.TopRank, false));
  SetCaption(*HoFKills, {"Kills: {}", "Убито врагов: {}", "Bajas enemigas: {}", "Abschüsse: {}", "Tapot: {}"},
             game.TotalKills);
  SetCaption(*HoFKillStreak,
             {"Kill Streak: {}", "Лучшая серия: {}", "Mejor racha: {}", "Beste Serie: {}", "Paras tappoputki: {}"},
             game.TopKillStreak);
  SetCaption(
      *HoFKillsFriendly,
      {"Friendly kills: {}", "Убито своих: {}", "Aliados abatidos: {}", "Eigene getötet: {}", "Omia tapettu: {}"},
      game.TotalFriendlyKills);
  SetCaption(*HoFHospitalAdmissions,
             {"Hospital admissions: {}", "Раз в госпитале: {}", "Veces en el hospital: {}", "Lazarettaufenthalte: {}",
              "Sairaalassa: {} kertaa"},
             game.TotalDeaths);
  // Days, hours and minutes, at least two digits each: 1 day, 2 hours and 5 minutes read
  // "01:02:05".
  SetCaption(*HoFTimePlayed,
             {"Play Time: {:02}:{:02}:{:02}", "Время в игре: {:02}:{:02}:{:02}", "Tiempo de juego: {:02}:{:02}:{:02}",
              "Spielzeit: {:02}:{:02}:{:02}", "Peliaika: {:02}:{:02}:{:02}"},
             game.TotalPlayTimeDays, game.TotalPlayTimeHours, game.TotalPlayTimeMinutes);
}

void StartMenuControl::HoFBackButtonClick() { Turn(HoFMenu, MainMenu); }

// Steps of 0 bring the displays and buttons in line with the current values without writing to the
// store.
void StartMenuControl::UpdateSettingsDisplays() {
  const int stored_quality = Use<Store>().GetInt("QualityLevel");
  // A stored level above 4 drops to 2, not to 4, while one below 2 is raised by the Limit in
  // StepQualityLevel. This must come first, since that method starts from the number set here.
  Use<Quality>().SetNumber(stored_quality <= 4 ? stored_quality : 2);
  StepQualityLevel(0);
  StepLanguage(0);
  StepVolume(0);
  StepSensitivityAim(0);
  StepSensitivityFlight(0);
  UpdateControlsDisplays();
}

void StartMenuControl::UpdateControlsDisplays() const {
  const GameManager& game = *GameManager::Instance;
  // The same setting is shown in two places, and both must change together.
  for (const Ref<Text>& display : {InvertedControlsDisplay, InvertedControlsInSettingsDisplay}) {
    display->SetText(game.InvertedControls ? "Inverted" : "Normal");
  }
  game.JoystickMode == JoystickMode::kLegacy ? Show(*JoystickModeDisplay, "Legacy", "наследие")
                                             : Show(*JoystickModeDisplay, "Normal", "Обычный");
}

}  // namespace motti
