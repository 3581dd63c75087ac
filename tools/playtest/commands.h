// The commands of a script. Each reads the rest of its line; docs/playtest.md describes them.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/layout.h"
#include "playtest/line.h"
#include "playtest/session.h"

namespace motti::playtest {

// Runs a file, or standard input for "-". A failure's text opens with the file, the line's number and the line.
void RunScript(Session& session, const std::string& path);

// hands.cpp
void Tap(Session& session, Line& line);
void Hold(Session& session, Line& line);
void Press(Session& session, Line& line);
void Release(Session& session, Line& line);
void Slide(Session& session, Line& line);
void Touch(Session& session, Line& line);
void LeanStick(Session& session, Line& line);
void StrikeKey(Session& session, Line& line);
void Monkey(Session& session, Line& line);
void ListWidgets(Session& session, Line& line);
// The shown controls with that name, or else with that caption, from the top down.
std::vector<const ui::Placed*> ControlsCalled(const ui::Layout& layout, std::string_view name);

// checks.cpp
void Expect(Session& session, Line& line);
void Until(Session& session, Line& line);
void CheckLayout(Session& session, Line& line);

// ears.cpp
void Listen(Session& session, Line& line);

// scenery.cpp
void Battle(Session& session, Line& line);
void SpawnAhead(Session& session, Line& line);
void GoTo(Session& session, Line& line);
void Shift(Session& session, Line& line);
void Fell(Session& session, Line& line);
void Kill(Session& session, Line& line);
void Face(Session& session, Line& line);
void Look(Session& session, Line& line);
void Where(Session& session, Line& line);
void Census(Session& session, Line& line);
void ShowObject(Session& session, Line& line);
void HideObject(Session& session, Line& line);
// The active objects with that name or tag, the nearest to the player or the camera first.
std::vector<Object*> ObjectsCalled(std::string_view name);
Object& Nearest(std::string_view name);

}  // namespace motti::playtest
