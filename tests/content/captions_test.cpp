// Every caption on every screen comes in all five menu languages, or is one text for all of them, such as a name.
#include <gtest/gtest.h>

#include "content/scenes/scenes.h"
#include "platform/core/world.h"
#include "platform/ui/widgets.h"

namespace motti {
namespace {

std::string PathOf(const Object& object) {
  std::string path = object.Name();
  for (Ref<Object> parent = object.Parent(); parent; parent = parent->Parent()) path = parent->Name() + "/" + path;
  return path;
}

// A text in one wording is a name, a number or a key, the same in every language: none of its words begins in lower
// case. ("MP 40", "Suomi" and "Esc" are; "Go to the front!" is not.)
bool ReadsTheSameInEveryLanguage(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool begins_word = at == 0 || text[at - 1] == ' ' || text[at - 1] == '\n';
    if (begins_word && text[at] >= 'a' && text[at] <= 'z') return false;
  }
  return true;
}

// The shown or hidden texts of the world that carry some languages but not all five, or an English caption alone.
std::vector<std::string> LackingALanguage() {
  std::vector<std::string> lacking;
  for (const Ref<Text>& text : FindAll<Text>()) {
    const std::span<const std::string> wordings = text->Wordings();
    const auto given = std::ranges::count_if(wordings, [](const std::string& wording) { return !wording.empty(); });
    const bool full = wordings.size() == 5 && given == 5;
    const bool one = given == 1 && !wordings[0].empty() && ReadsTheSameInEveryLanguage(wordings[0]);
    if (!full && !one && given > 0) lacking.push_back(PathOf(text->Self()) + ": \"" + text->FirstWording() + "\"");
  }
  return lacking;
}

// The start menus, and each battle's screen with every panel and page that it may show.
TEST(Captions, EveryScreenOfEveryScenePutsEachCaptionInEveryLanguage) {
  for (const Scene& scene : GameScenes()) {
    World world(WorldOptions{.Scenes = GameScenes()});
    LoadScene(0);
    world.Advance();
    LoadScene(scene.Name);
    world.Advance();
    EXPECT_EQ(LackingALanguage(), std::vector<std::string>()) << scene.Name;
    EXPECT_EQ(world.FaultCount(), 0) << scene.Name;
  }
}

}  // namespace
}  // namespace motti
