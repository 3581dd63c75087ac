// The academy's pages. What they say is in lessons.cpp.
#include "content/menu/lessons.h"
#include "content/menu/menu.h"
#include "shell/academy_ui.h"

namespace motti {
namespace {

using namespace theme;

constexpr Vec2 kPageSize{1000, 620};

// The page starts hidden and without a way back. AddTopic and AddChapter each attach their own,
// because their pages return through different handlers.
Piece AddLesson(const Piece& parent, const Lesson& lesson) {
  const Piece page = parent.Page(fmt::format("{}Lesson", lesson.Name), lesson.Title, kPageSize).Unstacked().Hidden();
  const Piece frame = page.Block("Frame", Colour::Hex(0x8fa3b5, 0.55f), Span(kTopLeft, {0.45f, 1}, 4), 7);
  AddPortrait(frame, Inset(28), lesson.Picture).As<Image>().FigureAngles = lesson.SeenFrom;
  page.Label("Text", lesson.Text, Span({0.47f, 0}, kBottomRight, 6), 28, kMiddleLeft);
  return page;
}

Piece AddEntry(const Piece& index, std::string_view name, Words title, const Picture& icon) {
  return index.Button(name, title, icon, kWideButton);
}

Ref<Object> AddTopic(const Piece& academy, const Piece& index, const Lesson& lesson) {
  const Piece page = AddLesson(academy, lesson).Back(&AcademyUI::AcademyBackButtonClick);
  AddEntry(index, lesson.Name, lesson.Title, *lesson.Icon).Click(&AcademyUI::OpenTopic, Ref<Object>(page));
  return page;
}

// `chapter` is a pointer to a member, so the same code fills either Weapons or Units, and the
// click handlers receive it to know which of the two they serve. The group is hidden but the
// contents page inside it is not, so showing the group is enough to bring up the contents.
Ref<Object> AddChapter(const Piece& academy, const Piece& index, AcademyUI& rules,
                       AcademyUI::Chapter AcademyUI::*chapter, const Course& course) {
  const Piece topic = academy.Group(fmt::format("{}UI", course.Name)).Hidden();
  AddEntry(index, course.Name, course.Title, *course.Icon).Click(&AcademyUI::OpenTopic, Ref<Object>(topic));
  const Piece contents = topic.Page(fmt::format("{}Index", course.Name), course.Title, {1000, 520})
                             .Back(&AcademyUI::AcademyBackButtonClick);
  (rules.*chapter).Menu = contents;
  for (const Lesson& lesson : course.Lessons) {
    List<Ref<Object>>& pages = (rules.*chapter).Pages;
    // The count is read before this lesson's page is added, so it equals the index that the page
    // is about to get: 0 for the first lesson, 1 for the second. Adding the page first would put
    // every button one off.
    AddEntry(contents, lesson.Name, lesson.Title, *lesson.Icon).Click(&AcademyUI::OpenPage, chapter, pages.Count());
    pages.Add(AddLesson(topic, lesson).Back(&AcademyUI::BackToIndex, chapter));
  }
  return topic;
}

}  // namespace

void AddAcademy(const Piece& screen) {
  AcademyUI& rules = screen->Add<AcademyUI>();
  const Piece academy = screen.Group("AcademyMenu").Hidden();
  rules.AcademyMenu = academy;
  const Piece index =
      academy.Page("AcademyMain", {"Academy", "Академия", "Academia", "Akademie", "Sotakoulu"}, {1000, 520})
          .Back(&AcademyUI::AcademyMainBackButtonClick);
  rules.AcademyMain = index;
  // The index page has to exist by now, since each of these calls adds a button to it as well as
  // building the page or group that the button opens.
  rules.GuideUI = AddTopic(academy, index, lessons::kGuide);
  rules.MapUI = AddTopic(academy, index, lessons::kMap);
  rules.WeaponsUI = AddChapter(academy, index, rules, &AcademyUI::Weapons, lessons::kWeapons);
  rules.UnitsUI = AddChapter(academy, index, rules, &AcademyUI::Units, lessons::kUnits);
  rules.OrdersUI = AddTopic(academy, index, lessons::kOrders);
  rules.FortifyUI = AddTopic(academy, index, lessons::kFortify);
  rules.HistoryUI = AddTopic(academy, index, lessons::kHistory);
}

}  // namespace motti
