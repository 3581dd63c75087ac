#include "content/screens/shown_while.h"

#include "content/screens/live.h"

namespace motti {

void ShowWhile(Object& target, std::function<bool()> condition) {
  theme::Keep(*target.Parent(),
              [shown = Ref(target), condition = std::move(condition)] { shown->SetShown(condition()); });
}

theme::Piece GroupWhile(const theme::Piece& parent, std::string_view name, std::function<bool()> condition) {
  const theme::Piece group = parent.Group(name);
  ShowWhile(group.Self(), std::move(condition));
  return group;
}

}  // namespace motti
