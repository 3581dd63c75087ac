/*
 * Hands Gun its brain; FromGun42PounderAI must be set before Brain is called.
 */
#include "artillery/guns/gun_42_pounder_control.h"

#include "artillery/guns/gun_42_pounder_ai.h"

namespace motti {

FireControl& Gun42PounderControl::Brain() const { return *FromGun42PounderAI; }

}  // namespace motti
