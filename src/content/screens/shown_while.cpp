#include "content/screens/shown_while.h"

namespace motti {
namespace {

class ShownWhile final : public Component {
 public:
  ShownWhile(Object& target, std::function<bool()> condition) : target_(target), condition_(std::move(condition)) {}

 private:
  void Started() override { Frame(); }
  void Frame() override { target_->SetShown(condition_()); }

  Ref<Object> target_;
  std::function<bool()> condition_;
};

}  // namespace

void ShowWhile(Object& target, std::function<bool()> condition) {
  target.Parent()->Add<ShownWhile>(target, std::move(condition));
}

theme::Piece GroupWhile(const theme::Piece& parent, std::string_view name, std::function<bool()> condition) {
  const theme::Piece group = parent.Group(name);
  ShowWhile(group.Self(), std::move(condition));
  return group;
}

}  // namespace motti
