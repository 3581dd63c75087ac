// gallery DIR [FILTER]: draws contact sheets of every template, every model and the figures in their poses.

#include <filesystem>
#include <optional>
#include <regex>

#include "platform/core/log.h"
#include "platform/core/template.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "studio.h"
#include "tableau.h"

namespace motti::gallery {
namespace {

// One row of a sheet.
void PhotographAllRound(Studio& studio, std::string_view name, const Exhibit& exhibit) {
  // Something without any visible model gets no row at all instead of four blank pictures.
  if (exhibit.IsEmpty()) return;
  // Only the first picture carries the name; the other three say what differs in them.
  studio.Photograph(exhibit, {std::string(name), Detail::kNear, 38, 16});
  studio.Photograph(exhibit, {"side", Detail::kNear, 90, 2});
  studio.Photograph(exhibit, {"behind, middle detail", Detail::kMiddle, 215, 28});
  studio.Photograph(exhibit, {"far", Detail::kFar, 38, 16});
}

// Built under a hidden root, so that none of its rules ever run.
Exhibit ExhibitOf(const Template& from) {
  World world;
  // Filled inside the callback but needed after it, hence the optional.
  std::optional<Exhibit> exhibit;
  world.Build([&] {
    Object& root = NewObject(from.Name());
    from.Build(root);
    // Taken before the root is hidden, while its parts can still be collected.
    exhibit.emplace(root);
    root.Hide();
  });
  return *exhibit;
}

Exhibit ExhibitOf(const Tableau& tableau) {
  // Has to come first: playing a tableau advances the current world. It also lives until the
  // exhibit has been taken from the root.
  World world;
  NewObject("Onlooker", {0, 1, -20}).Add<Camera>();  // figures that nobody sees keep still
  Object& root = NewObject(tableau.Name);
  tableau.Play(root);
  return Exhibit(root);
}

int Run(const std::string& folder, const std::string& filter) {
  // A part of the name is enough and case does not matter, so "t34" finds each name with T34 in
  // it. A malformed pattern throws here, before the folder is made.
  const std::regex pattern(filter, std::regex::icase);
  const auto wanted = [&](std::string_view name) { return std::regex_search(name.begin(), name.end(), pattern); };
  const std::vector<const Model*> models = Model::All();  // before the studio adds its own
  std::filesystem::create_directories(folder);
  Studio studio(folder);

  studio.BeginSeries("templates");
  for (const Template* from : Template::All()) {
    if (wanted(from->Name())) PhotographAllRound(studio, from->Name(), ExhibitOf(*from));
  }
  studio.BeginSeries("models");
  for (const Model* model : models) {
    if (wanted(model->Name())) PhotographAllRound(studio, model->Name(), Exhibit(*model));
  }
  studio.BeginSeries("figures");
  for (const Tableau& tableau : FigureTableaux()) {
    // Tested before the tableau is played, since playing runs a whole world for many frames.
    if (!wanted(tableau.Name)) continue;
    studio.Photograph(ExhibitOf(tableau),
                      {.Caption = tableau.Name, .Heading = tableau.Heading, .FirstPerson = tableau.FirstPerson});
  }
  // The count of sheets is read only after this, when the last one has been dealt with as well.
  studio.Finish();
  if (studio.SheetsWritten() > 0) return 0;
  fmt::print(stderr, "gallery: nothing to see matches \"{}\"\n", filter);
  // A filter that matches nothing counts as a failure, so a script notices a mistyped name.
  return 1;
}

}  // namespace
}  // namespace motti::gallery

int main(int count, char** arguments) {
  if (count < 2 || count > 3) {
    fmt::print(stderr,
               "usage: gallery DIR [FILTER]\nFILTER is a regular expression for names, such as \"T34|Pine\".\n");
    // Wrong usage ends with 2, to tell it from a run that failed with 1.
    return 2;
  }
  try {
    return motti::gallery::Run(arguments[1], count > 2 ? arguments[2] : "");
  } catch (const std::exception& error) {
    fmt::print(stderr, "gallery: {}\n", error.what());
    return 1;
  }
}
