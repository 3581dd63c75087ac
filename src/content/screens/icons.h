// The interface's icons: white unless they say otherwise, on a grid of 24 by 24.
#pragma once

#include "platform/ui/picture.h"

namespace motti::icons {

// Menus.
extern const ui::Picture kBack, kNext, kLeft, kRight, kUp, kDown, kPlus, kMinus, kClose, kTick, kMenu, kPlay, kSettings,
    kSave, kLoad, kBook, kGlobe, kSound, kMusic, kLock, kStats, kInfo, kMap, kZoomIn, kZoomOut, kOrders, kReport,
    kClock;

// Weapons and what is done with them.
extern const ui::Picture kFire, kAim, kReload, kAmmo, kShell, kRifle, kSniperRifle, kSubmachineGun, kPistol, kBlade,
    kBayonet, kFist, kShield, kGrenade, kBottle, kSatchel, kMine, kRocket, kBomb, kTorpedo, kFlare, kSwap, kTarget,
    kBarrage;

// Tools and stores.
extern const ui::Picture kPack, kBinoculars, kLamp, kBuild, kWrench, kAxe, kSpade, kRadio, kHealth, kCrate, kWood,
    kIron, kStone, kCrop, kFood, kFlame, kSnow, kTree;

// Men and orders.
extern const ui::Picture kStand, kCrouch, kSit, kLie, kSoldier, kSquad, kFollow, kHalt, kCharge, kRetreat, kLine,
    kColumn, kDisperse, kFlag, kBugle, kTalk, kEye, kSkull, kRank, kStar, kMedal, kCrossMedal;

// Getting about.
extern const ui::Picture kBoard, kExit, kTake, kDrop, kMove, kTurnRight, kTurnLeft, kWheel, kGauge, kTow, kAnchor,
    kSkis, kHorse, kMotorcycle, kTruck, kTank, kCannon, kMortar, kMachineGun, kAirplane, kParachute, kShip, kTrain;

// Places.
extern const ui::Picture kHouse, kTent, kFort, kBunker, kFactory, kFence, kPin;

// Pictures, with colours or grids of their own.
extern const ui::Picture kFinnishFlag, kSovietFlag, kCrosshair, kScopeReticle, kGunReticle, kDial, kNeedle, kStickMarks;

}  // namespace motti::icons
