#include "content/player/rounds.h"

#include "common/layers.h"
#include "content/effects/effects.h"
#include "content/models/palette.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/kit.h"
#include "platform/render/model.h"
#include "platform/render/model_view.h"
#include "platform/render/trail.h"
#include "player/weapons/musket_projectile.h"

namespace motti {
namespace {

const Model kBulletModel{"Bullet", [](Kit& kit) {
                           kit.Rod(palette::kBrass, {0, 0, -0.03f}, kZero, 0.005f, 0.001f, 4);
                         }};

// The player's rifle gives it 400 m/s, and a soldier's 800.
void BuildBullet(Object& root) {
  root.SetLayer(layers::kFinnishBullets);
  root.Add<Collider>(Shape::Sphere(0.01f));
  MusketProjectile& bullet = root.Add<MusketProjectile>();
  bullet.ProjectileRigidbody = root.Add<Body>(BodySettings{.Mass = 0.05f, .Swept = Sweep::kOneContact});
  bullet.Renderer = root.Add<ModelView>(kBulletModel);
  bullet.TrailRenderer = AddTracer(root);
}

void BuildGrenade(Object& root) {
  root.Add<Collider>(Shape::Sphere(0.06f));
  root.Add<Body>(BodySettings{.Mass = 0.8f, .AngularDrag = 4});
  root.DestroyAfter(4);
}

}  // namespace

namespace templates {

const Template kBullet{"Bullet", BuildBullet};
const Template kHandGrenadeRains{"HandGrenadeRains", BuildGrenade};
const Template kHandGrenadeKetchum{"HandGrenadeKetchum", BuildGrenade};

}  // namespace templates
}  // namespace motti
