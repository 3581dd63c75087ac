/*
 * Moves between the start menu, the academy's main page, its topics and their pages by showing one
 * object and hiding another. No record is kept of what is open, so the ways back hide every
 * candidate.
 */
#include "shell/academy_ui.h"

#include "shell/start_menu_control.h"

namespace motti {

void AcademyUI::AcademyButtonClick() {
  AcademyMenu->Show();
  StartMenuControl::Instance->MainMenu->Hide();
}

void AcademyUI::AcademyMainBackButtonClick() {
  StartMenuControl::Instance->MainMenu->Show();
  AcademyMenu->Hide();
}

void AcademyUI::OpenTopic(Ref<Object> topic) {
  topic->Show();
  AcademyMain->Hide();
}

void AcademyUI::AcademyBackButtonClick() {
  AcademyMain->Show();
  // A new topic must be added to this list, or it stays on screen behind the main page.
  for (const Ref<Object>& topic : {GuideUI, MapUI, HistoryUI, WeaponsUI, UnitsUI, OrdersUI, FortifyUI}) topic->Hide();
}

// The member pointer picks Weapons or Units, and page must be a valid index into its Pages.
void AcademyUI::OpenPage(Chapter AcademyUI::*chapter, int page) {
  (this->*chapter).Pages[page]->Show();
  (this->*chapter).Menu->Hide();
}

void AcademyUI::BackToIndex(Chapter AcademyUI::*chapter) {
  (this->*chapter).Menu->Show();
  for (const Ref<Object> page : (this->*chapter).Pages) page->Hide();
}

}  // namespace motti
