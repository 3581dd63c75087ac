#include "naval/text3d_rot_to_cam_naval.h"

#include "platform/render/camera.h"
#include "platform/render/sign.h"
#include "player/player_motor.h"
#include "shell/camera_manager.h"

namespace motti {
namespace {

constexpr float kNameScale = 0.35f;   // of the distance
constexpr float kGlyphWidth = 0.55f;  // of the line height, about, in the sign's font

const Camera& Viewer() {
  const CameraManager& cameras = *CameraManager::Instance;
  return cameras.CameraActive ? *cameras.CameraActive : *cameras.CameraMain;
}

// In letters, not in bytes.
float LengthOf(const std::string& text) {
  return static_cast<float>(std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; }));
}

}  // namespace

float TurnToViewer(Object& label) {
  const Vec3 away = Level(label.Position() - Viewer().Position());
  label.FaceAlong(away);
  return Length(away);
}

void Text3dRotToCamNaval::Started() {
  height_ = Self().LocalPosition().y;
  StartLoop<&Text3dRotToCamNaval::MainTimer>();
}

Loop Text3dRotToCamNaval::MainTimer() {
  while (true) {
    RangeToPlayer = RoundToInt(Distance(Position(), PlayerMotor::Instance->Position()));
    if (OrderMarkerType) Self().Get<Sign>()->SetText(fmt::format(">{}<", RangeToPlayer));
    const float scale = TurnToViewer(Self()) * (OrderMarker ? 0.07f : kNameScale);
    Self().SetLocalScale({scale, scale, 1});
    if (!OrderMarker) Self().SetLocalPosition(kUp * (height_ + RiseOverNames(Viewer().Position())));
    co_await Seconds(1);
  }
}

Vec3 Text3dRotToCamNaval::Unlifted() const {
  const Ref<Object> ship = Self().Parent();
  return ship ? ship->Position() + kUp * height_ : Position();
}

// Names keep their size on the screen, so whether two cover each other is a matter of the angles between them. The
// nearest name stays where it is, and each further one rises over those placed before it.
float Text3dRotToCamNaval::RiseOverNames(Vec3 eye) const {
  struct Name {
    const Text3dRotToCamNaval* Label;
    float Range, Bearing, Pitch, Width;  // radians but the range
  };
  std::vector<Name> names;
  for (const Sign* sign : Sign::Running()) {
    const Ref<Text3dRotToCamNaval> label = sign->Self().Get<Text3dRotToCamNaval>();
    if (!label || label->OrderMarker || sign->GetText().empty()) continue;
    const Vec3 away = label->Unlifted() - eye;
    const Vec3 along = Normalised(away);
    const float line = sign->LineHeight * kNameScale;
    names.push_back({&*label, Length(away), std::atan2(along.x, along.z), std::asin(along.y),
                     kGlyphWidth * line * LengthOf(sign->GetText())});
  }
  std::ranges::sort(names, {}, &Name::Range);
  const float line = Self().Get<Sign>()->LineHeight * kNameScale * 1.15f;
  for (std::size_t i = 0; i < names.size(); ++i) {
    Name& name = names[i];
    const float unlifted = name.Pitch;
    // Each pass lifts it over one more of those before it, or leaves it where it is.
    for (std::size_t pass = 0; pass < i; ++pass) {
      float over = name.Pitch;
      for (std::size_t j = 0; j < i; ++j) {
        const float across = std::abs(name.Bearing - names[j].Bearing);
        const bool beside = std::min(across, 2 * kPi - across) < (name.Width + names[j].Width) / 2;
        if (beside && std::abs(name.Pitch - names[j].Pitch) < line * 0.99f)
          over = std::max(over, names[j].Pitch + line);
      }
      if (over == name.Pitch) break;
      name.Pitch = over;
    }
    if (name.Label == this) return (name.Pitch - unlifted) * name.Range;
  }
  return 0;
}

}  // namespace motti
