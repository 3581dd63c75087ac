// The player's skis and motorcycles.
#include "content/models/hand_tools.h"
#include "content/models/palette.h"
#include "content/player/parts.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/kit.h"
#include "platform/render/model_view.h"
#include "player/bmw_r75_control.h"
#include "player/player_motor.h"
#include "player/player_tools.h"

namespace motti {
namespace {

using namespace palette;

// Two things hang on this point: the frame pipes in kMotorcycle start here, and AddMotorcycle puts
// the front wheel's object here. kFork is drawn with this point as its origin, so frame and fork
// stay joined when it moves.
constexpr Vec3 kSteeringHead{0, 1.1f, 0.95f};

const Model kSkis("PlayerSkis", [](Kit& kit) { kit.Mirrored().At({0.14f, 0.03f, 0.5f}).Add(models::kSki); });

void Tyre(const Kit& kit) {
  // The wheel is centred on the kit's origin, so a caller must lift it by its radius, 0.37, to
  // stand it on the ground. The steel is a little wider than the rubber, 0.13 against 0.12, and so
  // shows on both sides.
  kit.Wheel(kRubber, kZero, 0.37f, 0.12f, 14);
  kit.Wheel(kSteel, kZero, 0.24f, 0.13f, 10);
  kit.Tinted().Box(kWhite, {0, 0.4f, 0}, {0.17f, 0.07f, 0.66f}, {.Top = {0.8f, 0.6f}});
}

const Model kMotorcycle("Motorcycle", [](Kit& kit) {
  // Tinted parts are white here and take their colour from the Tint that AddMotorcycle sets, so
  // one model serves both the grey and the green machine.
  const Kit paint = kit.Tinted();
  paint.Hull(kWhite, {{0.2f, {0.14f, 0.12f}, 0.95f},
                      {0.45f, {0.36f, 0.3f}, 1.02f},
                      {0.85f, {0.26f, 0.26f}, 1.05f},
                      {0.95f, {0.1f, 0.1f}, 1.05f}});
  kit.Rod(kBrightSteel, {0, 1.15f, 0.62f}, {0, 1.2f, 0.62f}, 0.04f);
  kit.Box(kBlackLeather, {0, 0.92f, -0.1f}, {0.34f, 0.08f, 0.5f}, {.Bevel = 0.03f});
  kit.Box(kIron, {0, 0.52f, 0.45f}, {0.3f, 0.45f, 0.6f}, {.Bevel = 0.04f});
  kit.Rod(kSteel, {-0.38f, 0.5f, 0.55f}, {0.38f, 0.5f, 0.55f}, 0.1f);
  paint.Mirrored().Pipe(kWhite, {kSteeringHead, {0.1f, 0.3f, 0.75f}, {0.1f, 0.35f, -0.4f}, {0, 0.9f, 0.1f}}, 0.025f);
  Tyre(kit.At({0, 0.37f, -0.4f}));

  const Kit sidecar = kit.At({0.72f, 0, 0});
  sidecar.Tinted().Hull(kWhite, {{-0.7f, {0.5f, 0.45f}, 0.58f, 0.7f},
                                 {0.6f, {0.58f, 0.5f}, 0.58f, 0.6f},
                                 {1.15f, {0.44f, 0.36f}, 0.54f, 0.3f},
                                 {1.45f, {0.1f, 0.1f}, 0.5f}});
  sidecar.Box(kBlackLeather, {0, 0.83f, -0.05f}, {0.42f, 0.03f, 0.8f});
  Tyre(sidecar.At({0.42f, 0.37f, -0.15f}));
});

// About the steering head.
const Model kFork("MotorcycleFork", [](Kit& kit) {
  const Kit half = kit.Mirrored();
  half.Tinted().Rod(kWhite, {0.09f, 0.08f, 0}, {0.09f, -0.73f, 0.3f}, 0.028f);
  half.Pipe(kSteel, {{0, 0.1f, 0}, {0.12f, 0.2f, -0.02f}, {0.26f, 0.22f, -0.1f}, {0.34f, 0.21f, -0.17f}}, 0.014f);
  half.Rod(kRubber, {0.32f, 0.21f, -0.15f}, {0.42f, 0.2f, -0.24f}, 0.022f);
  half.Rod(kBrightSteel, {0.28f, 0.22f, -0.08f}, {0.42f, 0.21f, -0.15f}, 0.007f, {}, 4);
  kit.Tinted().Ball(kWhite, {0, 0.1f, 0.16f}, {0.1f, 0.1f, 0.13f});
  const Kit dial = kit.At({0, 0.19f, 0.08f}, Vec3{-50, 180, 0});
  dial.Disc(kBlack, kZero, 0.05f);
  dial.Disc(kPlaster, kForward * 0.003f, 0.04f);
  dial.Beam(kSovietRed, {0, 0, 0.006f}, {0.025f, 0.02f, 0.006f}, {0.005f, 0.002f});
  // The wheel's centre comes to 1.1 - 0.73 = 0.37 above the ground, which is the tyre's radius, so
  // it stands level with the rear one.
  Tyre(kit.At({0, -0.73f, 0.3f}));
});

// Edges and tyres hold him to the way he faces; without them he would drift through every turn.
class Grip final : public Component {
  void Step() override {
    Body& body = *PlayerMotor::Instance->PlayerRigidbody;
    const Vec3 side = Normalised(Level(Self().Right()));
    const float drift = Dot(body.Velocity(), side);
    // Takes a tenth of the sideways speed at each step: 1 m/s becomes 0.9, then 0.81. Speed along
    // the way he faces is left alone, and so is a drift of 0.05 or less.
    if (std::abs(drift) > 0.05f) body.SetVelocity(body.Velocity() - side * (drift * 0.1f));
  }
};

// Its slippery sole lies just below his boots.
Object& AddRide(Object& player, std::string_view name, const Model& look) {
  Object& ride = player.AddChild(name);
  ride.Hide();
  ride.Add<ModelView>(look);
  // The ball's lowest point is 0.27 - 0.3 = -0.03, three centimetres under the player's origin.
  ride.Add<Collider>(Shape::Sphere(0.3f, kUp * 0.27f), 0.05f);
  ride.Add<Grip>();
  return ride;
}

Object& AddMotorcycle(Object& player, std::string_view name, Colour paint) {
  Object& motorcycle = AddRide(player, name, kMotorcycle);
  // The rules pitch the front wheel's object up by 60 degrees.
  Object& head = motorcycle.AddChild("FrontWheel", kSteeringHead, {-60, 0, 0});
  // The 60 degrees here undo the head's -60, so at rest the fork stands just as it was drawn.
  // Change one angle without the other and the front wheel leaves its place.
  head.AddChild("Fork", kZero, {60, 0, 0}).Add<ModelView>(kFork).Tint = paint;
  // The body and the fork are separate views, so the paint has to be set on both.
  motorcycle.Get<ModelView>()->Tint = paint;
  motorcycle.Add<BMWR75Control>().FrontWheel = head;
  return motorcycle;
}

}  // namespace

// PlayerTools must already exist, as its Instance is used unchecked. Each ride is handed over
// hidden.
void AddRides(Object& player) {
  PlayerTools& tools = *PlayerTools::Instance;
  tools.Skiis = AddRide(player, "PlayerSkis", kSkis);
  tools.BMWR75 = AddMotorcycle(player, "BMWR75", kArmourGrey);
  tools.UralM72 = AddMotorcycle(player, "UralM72", kSovietGreen);
}

}  // namespace motti
