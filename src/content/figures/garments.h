// The rigid pieces that a man is made of. Each has its origin at the joint that it turns about; limbs hang along -y.
#pragma once

#include <string>

#include "content/figures/outfit.h"
#include "content/figures/piece.h"

namespace motti {

// A man's measures, in metres.
namespace build {

inline constexpr float kHipHeight = 0.93f;
inline constexpr Vec3 kHipJoint{0.095f, 0, 0};      // from the hips
inline constexpr Vec3 kWaist{0, 0.1f, 0};           // from the hips
inline constexpr Vec3 kShoulder{0.205f, 0.41f, 0};  // from the waist
inline constexpr Vec3 kNeck{0, 0.5f, 0};            // from the waist
inline constexpr float kUpperArm = 0.29f;
inline constexpr float kForearm = 0.32f;  // to the middle of the hand
inline constexpr float kThigh = 0.44f;
inline constexpr float kShin = 0.42f;
inline constexpr float kAnkleHeight = 0.08f;

}  // namespace build

struct Cloth {
  Colour Coat;
  Colour Trousers;
  Colour Collar;
  Colour Belt;
  Colour Gloves;
  Colour Boots;
  Colour Hat;               // as seen from afar
  float CoatLength = 0.2f;  // below the hips
  bool Officer = false;
};

struct Garments {
  Garments(const std::string& name, const Cloth& cloth);

  Cloth Colours;
  NamedModel Chest, Hips, UpperArm, Forearm, Thigh, Shin, Boot;
  NamedModel Distant;  // the whole man, standing on the origin
};

const Garments& GarmentsOf(Uniform uniform);
const Model& HeadIn(Headgear hat);

namespace models {

// All in the frame of the chest.
extern const Model kKnapsack;
extern const Model kDoctorsBag;
extern const Model kSlungSkiPoles;

}  // namespace models
}  // namespace motti
