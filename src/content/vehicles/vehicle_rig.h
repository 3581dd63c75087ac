// Puts a land vehicle together from its look and its figures.
#pragma once

#include <string_view>

#include "common/side.h"
#include "content/screens/theme.h"
#include "content/vehicles/vehicle_looks.h"
#include "vehicles/tanks/tank_control.h"

namespace motti {

inline constexpr float kVehicleOriginHeight = 0.3f;

enum class Armament { kCannon, kHowitzer, kFlamethrower, kRocketRamp, kMachineGun };

struct VehicleDesign {
  std::string_view Name;
  theme::Words Role;
  theme::Words Weapon;
  const VehicleLook* Look = nullptr;
  Armament Arms = Armament::kCannon;
  float HitPoints = 100;
  float SpeedFactor = 1;
  float TurretSpeed = 1;
  int Crew = 4;
  bool Coaxial = false;  // a machine gun in the turret, which looks for its own targets
};

// Whom it serves, and as what.
struct VehicleService {
  Side Army = Side::kNone;
  VehicleKind Kind = VehicleKind::kOther;
  Colour Paint;
  int SubType = 0;
};

void BuildVehicle(Object& root, const VehicleDesign& design, const VehicleService& service);

}  // namespace motti
