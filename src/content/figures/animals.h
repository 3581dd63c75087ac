// The horse and the reindeer, standing on the origin of the object that they are built under.
#pragma once

#include "platform/core/ref.h"
#include "platform/parts.h"

namespace motti {

enum class Animal { kBayHorse, kGreyHorse, kReindeer, kPaleReindeer };

struct AnimalFigure {
  // On the object itself. While its float "Speed" is not 0 the animal walks, trots or gallops, as fast as it
  // covers the ground.
  Ref<Animator> Movement;
  Ref<Object> Armature;
  Ref<ModelView> FarView;
};

// A soldier's figure that is "Riding" sits in the saddle with its origin this high above the horse's.
inline constexpr float kRiderHeight = 1;

// Horses are saddled.
AnimalFigure AddAnimalFigure(Object& animal, Animal kind);

}  // namespace motti
