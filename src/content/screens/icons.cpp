/*
 * Draws icons from short path strings, each turned into a Picture of filled shapes and stroked
 * lines, listed from back to front. In a string M starts a line, L goes on with straight ones, Q
 * bends towards a control point, Z closes, O is a circle by centre and radius, and R a box by
 * corner and size; y grows downwards. A figure inside another in one Filled string shows as a
 * hole. Piece::Icon keeps the address of the Picture it is given, so these constants have to live
 * as long as the screens do.
 */
#include "content/screens/icons.h"

namespace motti::icons {

using ui::Filled;
using ui::Picture;
using ui::Stroked;

// Menus.
const Picture kBack("Back", {Stroked("M10 5 3 12 10 19 M3 12 21 12", 2.2)});
// Mirrors kBack about x = 12: each x becomes 24 - x, so the tip at 3 lands on 21. The header has
// to stay included above, since a const at namespace scope is private to its file unless an extern
// declaration comes first.
const Picture kNext("Next", {Stroked("M14 5 21 12 14 19 M3 12 21 12", 2.2)});
// The four bare arrowheads are one shape turned about. kUp is this one with x and y swapped, tip 8
// 12 becoming 12 8, and kRight and kDown mirror those two, 8 becoming 16. A change to one calls
// for the same change in the others.
const Picture kLeft("Left", {Stroked("M15 5 8 12 15 19", 2.6)});
const Picture kRight("Right", {Stroked("M9 5 16 12 9 19", 2.6)});
const Picture kUp("Up", {Stroked("M5 15 12 8 19 15", 2.6)});
const Picture kDown("Down", {Stroked("M5 9 12 16 19 9", 2.6)});
const Picture kPlus("Plus", {Stroked("M12 5 12 19 M5 12 19 12", 2.4)});
const Picture kMinus("Minus", {Stroked("M5 12 19 12", 2.4)});
const Picture kClose("Close", {Stroked("M5 5 19 19 M19 5 5 19", 2.4)});
const Picture kTick("Tick", {Stroked("M4 13 9.5 18.5 20 6", 2.6)});
const Picture kMenu("Menu", {Stroked("M4 6 20 6 M4 12 20 12 M4 18 20 18", 2.3)});
const Picture kPlay("Play", {Filled("M6 3 21 12 6 21")});
const Picture kSettings(
    "Settings", {Stroked("O12 12 5.5", 3.4),
                 Stroked("M12 3 12 5 M12 19 12 21 M3 12 5 12 M19 12 21 12 M5.6 5.6 7 7 M17 17 18.4 18.4 M18.4 5.6 17 7 "
                         "M7 17 5.6 18.4",
                         3.2)});
const Picture kSave("Save", {Stroked("M12 3 12 15 M7 10 12 15 17 10 M4 15 4 21 20 21 20 15")});
const Picture kLoad("Load", {Stroked("M12 15 12 3 M7 8 12 3 17 8 M4 15 4 21 20 21 20 15")});
const Picture kBook("Book",
                    {Stroked("M12 6 Q8 3 2.5 4.5 L2.5 19 Q8 17.5 12 20.5 Q16 17.5 21.5 19 L21.5 4.5 Q16 3 12 6 L12 20",
                             1.8)});
// The meridians start and end on the circle, at 12 - 9.5 = 2.5 and 12 + 9.5 = 21.5. A curve goes
// only halfway to its control point: with its ends at x = 12 and its control at 3.5 it bulges to
// (12 + 7 + 12) / 4 = 7.75.
const Picture kGlobe("Globe",
                     {Stroked("O12 12 9.5 M2.5 12 21.5 12 M12 2.5 Q3.5 12 12 21.5 M12 2.5 Q20.5 12 12 21.5", 1.6)});
const Picture kSound("Sound", {Filled("M2 9 7 9 13 3.5 13 20.5 7 15 2 15"),
                               Stroked("M16 8.5 Q18.5 12 16 15.5 M19 5.5 Q24 12 19 18.5", 1.7)});
const Picture kMusic("Music", {Stroked("M9 18 9 5 20 3 20 16"), Filled("O6.5 18 3.4 O17.5 16 3.4")});
// The keyhole has to share the body's string. As a Filled of its own it would be painted white on
// white and vanish.
const Picture kLock("Lock", {Filled("R4.5 10.5 15 11 O12 16 1.8"), Stroked("M8 10 8 7 Q8 3 12 3 Q16 3 16 7 L16 10")});
// The bars are all 4.5 wide and stand on one line: 13 + 8, 4 + 17 and 9 + 12 each come to 21.
const Picture kStats("Stats", {Filled("R3 13 4.5 8 R9.8 4 4.5 17 R16.5 9 4.5 12")});
const Picture kInfo("Info", {Stroked("O12 12 9.5", 1.7), Stroked("M12 11 12 17", 2.4), Filled("O12 7.3 1.5")});
const Picture kMap("Map",
                   {Stroked("M2.5 6 9 3.5 15 6 21.5 3.5 21.5 18 15 20.5 9 18 2.5 20.5 Z M9 3.5 9 18 M15 6 15 20.5",
                            1.7)});
const Picture kZoomIn("ZoomIn", {Stroked("O10 10 7 M15.5 15.5 21 21 M7 10 13 10 M10 7 10 13")});
const Picture kZoomOut("ZoomOut", {Stroked("O10 10 7 M15.5 15.5 21 21 M7 10 13 10")});
const Picture kOrders("Orders", {Stroked("R2.5 5 19 14 M3 6 12 13.5 21 6", 1.7)});
const Picture kReport("Report",
                      {Stroked("M5 2.5 14 2.5 19 7.5 19 21.5 5 21.5 Z M8.5 9 12 9 M8.5 13 15.5 13 M8.5 17 15.5 17",
                               1.7)});
const Picture kClock("Clock", {Stroked("O12 12 9.5 M12 6.5 12 12 16 14.5", 1.8)});

// Weapons and what is done with them.
const Picture kFire("Fire",
                    {Filled("M12 0.5 14.1 6.9 20.1 3.9 17.1 9.9 23.5 12 17.1 14.1 20.1 20.1 14.1 17.1 12 23.5 9.9 17.1 "
                            "3.9 20.1 6.9 14.1 0.5 12 6.9 9.9 3.9 3.9 9.9 6.9 O12 12 2.2")});
const Picture kAim("Aim", {Stroked("O12 12 7.5 M12 1.5 12 8 M12 16 12 22.5 M1.5 12 8 12 M16 12 22.5 12", 1.7),
                           Filled("O12 12 1.3")});
const Picture kReload("Reload",
                      {Stroked("M20.5 14 Q19 21 12 21 Q3 20.5 3 12 Q3.5 3.5 12 3 Q17 3 20 7.5 M20.5 2.5 20.5 8 15 8",
                               1.9),
                       Filled("M10 17 10 11 Q10 8.5 12 6.5 Q14 8.5 14 11 L14 17")});
// Three equal rounds, each 4.6 wide and set 6.7 from the last: 3, 9.7 and 16.4. Neighbouring
// literals are joined with nothing between them, so the space that ends one is part of the path.
// Without it, 14.3 and 21 here would run together as 14.321.
const Picture kAmmo(
    "Ammo", {Filled("M3 21 3 10 Q3 6 5.3 3 Q7.6 6 7.6 10 L7.6 21 M9.7 21 9.7 10 Q9.7 6 12 3 Q14.3 6 14.3 10 L14.3 "
                    "21 M16.4 21 16.4 10 Q16.4 6 18.7 3 Q21 6 21 10 L21 21")});
const Picture kShell("Shell", {Filled("M8 17 8 9 Q8 4.5 12 1 Q16 4.5 16 9 L16 17 R7.3 18.3 9.4 4.2")});
const Picture kRifle("Rifle", {Filled("M0.5 19 7 14 8 12 17.5 6 18.5 7.6 10 14.4 8.5 15.2 3.5 22.5"),
                               Stroked("M16 7.5 23 3 M10 14.5 Q11.5 16.5 12.5 12.8 M9.5 11.5 8.5 10", 1.1)});
// The body and barrel are kRifle's moved down by 1, as 0.5 19 to 0.5 20, which makes room for the
// thick sight above them. A new outline for the one needs carrying over to the other.
const Picture kSniperRifle("SniperRifle",
                           {Filled("M0.5 20 7 15 8 13 17.5 7 18.5 8.6 10 15.4 8.5 16.2 3.5 23.5"),
                            Stroked("M16 8.5 23 4 M11 9 12 11", 1.1), Stroked("M7.5 10.3 13.5 6.4", 2.3)});
const Picture kSubmachineGun("SubmachineGun", {Filled("M0.5 10 6 9 7 7.5 20 7.5 20 10.5 11 11 7 12 1 15.5"),
                                               Filled("O13 13.5 3.6 O13 13.5 1"), Stroked("M20 9 23 9", 1.3)});
const Picture kPistol("Pistol", {Filled("M3 6 22 6 22 10 11 10.5 8.5 20 2.5 20 5 11 3 9.5"),
                                 Stroked("M10 14 Q14.5 14.5 14 10", 1.3)});
const Picture kBlade("Blade", {Filled("M8 14 18 4 22.5 1.5 20.5 6.5 10 16"), Stroked("M5.5 12.5 11.5 18.5", 1.7),
                               Stroked("M7.5 16.5 3 21", 2.8)});
const Picture kBayonet("Bayonet",
                       {Filled("M11 11 22.5 1.5 13 13"), Stroked("M2.5 19 12 9.5", 1.6), Stroked("M3.5 21.5 9 16", 3)});
// Three slots, 0.9 wide and 4 apart, part the top of the fist into four fingers. They are holes
// only while they lie inside the outline, so they start at y = 5.8, below its upper edge at 5.
const Picture kFist("Fist",
                    {Filled("M4 9 Q4 5 8 5 L17 5 Q20.5 5 20.5 9 L20.5 14 17 18 17 22 8 22 8 18 4 14 R8 5.8 0.9 5.4 R12 "
                            "5.8 0.9 5.4 R16 5.8 0.9 5.4")});
const Picture kShield("Shield", {Filled("M12 2 Q16 5 20.5 5 Q21.5 17 12 22.5 Q2.5 17 3.5 5 Q8 5 12 2")});
const Picture kGrenade("Grenade", {Stroked("M3.5 20.5 14 10", 2.8), Filled("M11 8 17.5 1.5 22.5 6.5 16 13")});
const Picture kBottle("Bottle", {Filled("M7 22.5 7 13 10 10 10 6 13 6 13 10 16 13 16 22.5"),
                                 Filled("M11.5 5 Q11 1.5 15 0.5 Q15 2.5 19.5 2 Q18 7.5 14 5")});
const Picture kSatchel(
    "Satchel", {Filled("R3 9 8.3 12 R12.7 9 8.3 12"), Stroked("M12 9 Q12 3 17 4.5", 1.5),
                Filled("M19 0.9 19.8 3.1 22.1 2.7 20.6 4.5 22.1 6.3 19.8 5.9 19 8.1 18.2 5.9 15.9 6.3 17.4 4.5 15.9 "
                       "2.7 18.2 3.1")});
const Picture kMine("Mine", {Filled("M2 19 2 14.5 5 11.5 19 11.5 22 14.5 22 19 R9 8 6 2.5"),
                             Stroked("M12 2.5 12 5 M6 4.5 7.3 6.3 M18 4.5 16.7 6.3", 1.4)});
const Picture kRocket(
    "Rocket", {Filled("M22 2 Q21.5 9 12 16 L8 12 Q15 2.5 22 2 M8.5 9 7 12 2.5 11.5 6 8.5 M15 15.5 12 17 12.5 21.5 "
                      "15.5 18"),
               Stroked("M7.5 16.5 3 21")});
const Picture kBomb(
    "Bomb", {Filled("M12 23 Q6.5 21 7.5 13 L10.5 7 7.5 5 7.5 1 12 3.5 16.5 1 16.5 5 13.5 7 16.5 13 Q17.5 21 12 23")});
const Picture kTorpedo("Torpedo",
                       {Filled("M23 12 Q22 9 18 9 L8 9 4.5 11 1.5 8 1.5 16 4.5 13 8 15 18 15 Q22 15 23 12")});
const Picture kFlare(
    "Flare", {Filled("M16 0.2 17 4.5 20.8 2.2 18.5 6 22.8 7 18.5 8 20.8 11.8 17 9.5 16 13.8 15 9.5 11.2 11.8 13.5 "
                     "8 9.2 7 13.5 6 11.2 2.2 15 4.5"),
              Stroked("M3 22 Q4 13 10.5 10", 1.6)});
const Picture kSwap("Swap", {Stroked("M3.5 8 20 8 M16 3.5 20.5 8 16 12 M20.5 16 4 16 M8 12 3.5 16 8 20.5")});
const Picture kTarget("Target", {Stroked("O12 12 9.5 O12 12 5.3", 1.7), Filled("O12 12 2")});
const Picture kBarrage("Barrage", {Stroked("M4 3 6 10 M11 1.5 13 8.5 M18 3 20 10", 1.8),
                                   Filled("M2 22 5 19 3.5 14 9 17 12 11.5 15 17 20.5 14 19 19 22 22")});

// Tools and stores.
const Picture kPack("Pack", {Filled("M4 22 4 9 Q4 6 7 6 L17 6 Q20 6 20 9 L20 22 R7.5 14.5 9 4.5 R5 11 14 1"),
                             Stroked("M9 6 Q9 2.5 12 2.5 Q15 2.5 15 6", 1.6)});
const Picture kBinoculars(
    "Binoculars", {Stroked("O6 16 3.9 O18 16 3.9"),
                   Filled("M2.3 13 5.5 4.5 9.5 4.5 10 9 14 9 14.5 4.5 18.5 4.5 21.7 13 18 11.5 14 14 10 14 6 11.5")});
const Picture kLamp("Lamp", {Stroked("M8 8 6.5 18 17.5 18 16 8 M9 5 Q12 -1 15 5", 1.5),
                             Filled("R7 5.5 10 3 R5.5 19 13 3 M12 10 Q16 16.5 12 16.5 Q8 16.5 12 10")});
const Picture kBuild("Build", {Stroked("M4 20.5 14 9", 2.8), Filled("M8.5 4.5 13 2 22.5 10.5 18.5 15")});
const Picture kWrench("Wrench", {Stroked("M4.5 19.5 13.5 10.5", 3.4),
                                 Filled("M18.5 2.3 Q11 1 11 8 Q11.5 13 16.5 13 Q23 12.5 21.8 5.5 L18 9.3 14.8 6")});
const Picture kAxe("Axe", {Stroked("M5 22 16 3", 2.2),
                           Filled("M11.5 4.5 18 6.5 22.5 6.5 Q22.5 12.5 17.5 15.5 L15.5 11 10 7.5")});
const Picture kSpade("Spade", {Stroked("M10 14 19 5 M16.8 2.8 21.2 7.2"),
                               Filled("M7.5 10.5 13.5 16.5 Q9 23 2 22 Q1 15 7.5 10.5")});
const Picture kRadio("Radio", {Filled("R2.5 9 19 12.5 O8 15.3 3.2 R13.5 12 5.5 1.6 R13.5 15 5.5 1.6 R13.5 18 5.5 1.2"),
                               Stroked("M6 9 18 2.5", 1.5)});
const Picture kHealth("Health", {Filled("M9 3 15 3 15 9 21 9 21 15 15 15 15 21 9 21 9 15 3 15 3 9 9 9")});
const Picture kCrate("Crate", {Stroked("R3.5 4 17 16 M4 4.5 20 19.5 M20 4.5 4 19.5", 1.8)});
// The centres stand about 10 apart: 7 to 17 below, and up to 12 7.8 the root of 25 + 75.7. Two
// radii of 4 and a stroke of 1.8 leave 0.2, so the logs all but touch.
const Picture kWood("Wood",
                    {Stroked("O7 16.5 4 O17 16.5 4 O12 7.8 4", 1.8), Filled("O7 16.5 1.2 O17 16.5 1.2 O12 7.8 1.2")});
const Picture kIron(
    "Iron", {Filled("M1 20 3 13.5 9.5 13.5 11.5 20 M12.5 20 14.5 13.5 21 13.5 23 20 M6.7 12 8.7 5.5 15.3 5.5 17.3 "
                    "12")});
const Picture kStone("Stone", {Filled("M2 20 4 11 10 5 17 7 22 15 20.5 20 M10 8 12 14 18 16 13 13")});
// Each leaf goes out along one curve and back along another. The right-hand leaves mirror the left
// about the stalk, 11.5 becoming 12.5 and 6 becoming 18, and the lower pair is the upper one moved
// down by 6, 13 becoming 19.
const Picture kCrop(
    "Crop", {Stroked("M12 22.5 12 7", 1.4),
             Filled("M12 1 Q16 5 12 8 Q8 5 12 1 M11.5 13 Q6 12.5 6 7 Q11 8 11.5 13 M12.5 13 Q18 12.5 18 7 Q13 8 "
                    "12.5 13 M11.5 19 Q6 18.5 6 13 Q11 14 11.5 19 M12.5 19 Q18 18.5 18 13 Q13 14 12.5 19")});
const Picture kFood("Food", {Filled("M2.5 12 21.5 12 Q21.5 21 12 21 Q2.5 21 2.5 12"),
                             Stroked("M8 9 Q6 6.5 8.5 4 M12.5 9 Q10.5 6 13 2.5 M17 9 Q15 6.5 17.5 4", 1.4)});
const Picture kFlame("Flame", {Filled("M12 1 Q13 6 17 10 Q24 20 12 23 Q1 21 6 11 L8.5 13.5 Q8 6 12 1")});
// Three lines cross at the centre, each reaching about 10 from it: 8.7 across and 5 down is the
// root of 100.7. That slope of 30 degrees sets them 60 degrees apart. A line that is moved needs
// the small angles near its two ends moved with it.
const Picture kSnow(
    "Snow", {Stroked("M12 2 12 22 M3.3 7 20.7 17 M20.7 7 3.3 17 M9 3.5 12 6.5 15 3.5 M9 20.5 12 17.5 15 20.5 M3 "
                     "10.5 7.2 9.2 6.2 5 M21 13.5 16.8 14.8 17.8 19 M21 10.5 16.8 9.2 17.8 5 M3 13.5 7.2 14.8 6.2 "
                     "19",
                     1.4)});
const Picture kTree(
    "Tree", {Filled("M12 1 17 8 14.5 8 19 14 16 14 21 19.5 13.3 19.5 13.3 23 10.7 23 10.7 19.5 3 19.5 8 14 5 14 "
                    "9.5 8 7 8")});

// Men and orders.
const Picture kStand("Stand", {Filled("O12 3.5 2.6"), Stroked("M12 8.5 12 13.5", 4),
                               Stroked("M11 14 10 22 M13 14 14 22 M9.5 8 7.5 14 M14.5 8 16.5 14", 2.1)});
// The postures share a head of radius 2.6 that sinks from one to the next: its centre is at y =
// 3.5 in kStand, 5.5 here, 7 in kSit and 12 in kLie. The thickest stroke is the trunk, the thinner
// ones the limbs.
const Picture kCrouch("Crouch", {Filled("O12 5.5 2.6"), Stroked("M10.5 10.5 9 15.5", 3.8),
                                 Stroked("M9 16 15 15.5 15 21.5 M9 16 8.5 21.5 3.5 21.5 M11 10.5 15 12 20.5 10", 2.2)});
const Picture kSit("Sit", {Filled("O8 7 2.6"), Stroked("M7.5 12 6.5 19.5", 3.8),
                           Stroked("M7 20 14 15 19.5 20.5 M8 12.5 14 13.5", 2.2)});
const Picture kLie("Lie", {Filled("O18 12 2.6"), Stroked("M14 16 9 18", 3.6),
                           Stroked("M9 18.5 1.5 19 M14.5 16 17 19 22.5 17", 2.1)});
const Picture kSoldier(
    "Soldier", {Filled("M5.5 9 Q6 2 12 2 Q18 2 18.5 9 M8 10 16 10 Q15.5 15 12 15 Q8.5 15 8 10 M3 22.5 Q3 16.5 9 16 "
                       "L12 18.5 15 16 Q21 16.5 21 22.5")});
const Picture kSquad(
    "Squad", {Filled("O12 7.5 3.4 M6.5 21 Q6.5 12.5 12 12.5 Q17.5 12.5 17.5 21 O4.5 9.5 2.5 O19.5 9.5 2.5 M0.5 19 "
                     "Q0.5 12.5 6.8 13.5 L5 19 M23.5 19 Q23.5 12.5 17.2 13.5 L19 19")});
const Picture kFollow("Follow", {Filled("O7 7 3.2 M1.5 21 Q1.5 12 7 12 Q12.5 12 12.5 21"),
                                 Stroked("M14.5 11 22 11 M18.5 7 22.5 11 18.5 15")});
// The fingers run down to 13 or 14, past the palm's upper edge at 12, so that strokes and fill
// overlap and the hand reads as one shape.
const Picture kHalt("Halt", {Stroked("M7.5 5 7.5 14 M11 3 11 13 M14.5 3.5 14.5 13 M18 6.5 18 14 M3.5 12.5 8 18.5", 2.5),
                             Filled("M6.3 12 19.2 12 Q20 22.5 12.5 22.5 Q6.5 22.5 6.3 16")});
const Picture kCharge("Charge", {Stroked("M5 12 12 4.5 19 12 M5 20 12 12.5 19 20", 3)});
const Picture kRetreat("Retreat", {Stroked("M5 4 12 11.5 19 4 M5 12 12 19.5 19 12", 3)});
const Picture kLine("Line", {Filled("O3.5 15 2.3 O9.2 15 2.3 O14.8 15 2.3 O20.5 15 2.3 M12 4 16 9.5 8 9.5")});
const Picture kColumn("Column", {Filled("O9 10 2 O15 10 2 O9 15.5 2 O15 15.5 2 O9 21 2 O15 21 2 M12 1 16 6 8 6")});
const Picture kDisperse(
    "Disperse", {Stroked("M9 9 4 4 M4 9 4 4 9 4 M15 9 20 4 M15 4 20 4 20 9 M9 15 4 20 M4 15 4 20 9 20 M15 15 20 20 M20 "
                         "15 20 20 15 20",
                         1.8)});
const Picture kFlag("Flag", {Stroked("M5 2.5 5 22", 1.8),
                             Filled("M6.5 3.5 Q10 1.5 13.5 4 Q17 6 21 4 L21 13.5 Q17 15.5 13.5 13.5 Q10 11 6.5 13")});
const Picture kBugle("Bugle",
                     {Filled("M1 8 3 9 13 9 Q18 9 22.5 4 L22.5 16 Q18 11 13 11 L3 11 1 12"),
                      Stroked("M8 11 Q4.5 11.5 4.5 14.5 Q5 17 8 17 L12 17 Q15 17 15.3 14 Q15 11.5 12 11", 1.5)});
const Picture kTalk(
    "Talk", {Filled("M2.5 4 21.5 4 21.5 16.5 11 16.5 6 21.5 6 16.5 2.5 16.5 O7.5 10.3 1.3 O12 10.3 1.3 O16.5 10.3 "
                    "1.3")});
// Both lids have control points off the grid, at y = -1 and 25. The curves themselves reach only
// (12 - 2 + 12) / 4 = 5.5 and (12 + 50 + 12) / 4 = 18.5, which clears the pupil's 8.5 to 15.5.
const Picture kEye("Eye", {Stroked("M1.5 12 Q12 -1 22.5 12 Q12 25 1.5 12 Z", 1.7), Filled("O12 12 3.5")});
const Picture kSkull(
    "Skull", {Filled("M3.5 11 Q3.5 2 12 2 Q20.5 2 20.5 11 Q20.5 15.5 17 17 L17 22 7 22 7 17 Q3.5 15.5 3.5 11 O8.3 "
                     "11.5 2.4 O15.7 11.5 2.4 M12 14.5 13.3 17.3 10.7 17.3")});
const Picture kRank("Rank", {Stroked("M5 8 12 3.5 19 8 M5 14 12 9.5 19 14 M5 20 12 15.5 19 20", 2.5)});
const Picture kStar(
    "Star", {Filled("M12 1.5 14.7 9.3 22.9 9.4 16.4 14.4 18.8 22.3 12 17.6 5.2 22.3 7.6 14.4 1.1 9.4 9.3 9.3")});
// The star is a hole in the disc, as the slit is in the ribbon. The disc begins at 16.5 - 6.5 =
// 10, half a unit below the ribbon's tip, so the two stay parted.
const Picture kMedal(
    "Medal", {Filled("M7 1 17 1 17 6 12 9.5 7 6 R11 2 2 5"),
              Filled("O12 16.5 6.5 M12 12.1 13.1 15.2 16.4 15.3 13.7 17.3 14.7 20.4 12 18.5 9.3 20.4 10.3 17.3 7.6 "
                     "15.3 10.9 15.2")});
const Picture kCrossMedal("CrossMedal", {Filled("M7 1 17 1 17 5 12 8 7 5"),
                                         Filled("M9 9 15 9 13 15 19 13 19 19 13 17 15 23 9 23 11 17 5 19 5 13 11 15")});

// Getting about.
const Picture kBoard("Board", {Stroked("M13 3 20.5 3 20.5 21 13 21 M2.5 12 15 12 M10.5 7.5 15 12 10.5 16.5")});
const Picture kExit("Exit", {Stroked("M11 3 3.5 3 3.5 21 11 21 M9 12 21.5 12 M17 7.5 21.5 12 17 16.5")});
const Picture kTake("Take", {Stroked("M12 16 12 3.5 M7 8 12 3 17 8 M4 21 20 21", 2.2)});
const Picture kDrop("Drop", {Stroked("M12 3 12 15.5 M7 11 12 16 17 11 M4 21 20 21", 2.2)});
const Picture kMove(
    "Move", {Stroked("M12 2.5 12 21.5 M2.5 12 21.5 12 M9 5 12 2 15 5 M9 19 12 22 15 19 M5 9 2 12 5 15 M19 9 22 12 "
                     "19 15",
                     1.7)});
const Picture kTurnRight("TurnRight", {Stroked("M4 20 Q3.5 8 20 8.5 M15 3.5 20.5 8.5 15 13.5", 2.2)});
const Picture kTurnLeft("TurnLeft", {Stroked("M20 20 Q20.5 8 4 8.5 M9 3.5 3.5 8.5 9 13.5", 2.2)});
const Picture kWheel("Wheel", {Stroked("O12 12 9.3 M3 11 21 11 M12 12 12 21"), Filled("O12 12 3")});
const Picture kGauge("Gauge",
                     {Stroked("M4.5 19.5 Q0 13 4.5 7.5 Q12 0.5 19.5 7.5 Q24 13 19.5 19.5 M12 14.5 16.5 8.5", 1.8),
                      Filled("O12 14.5 2.2")});
const Picture kTow("Tow",
                   {Stroked("M10 8 13 5 Q16.5 1.8 19.5 4.5 Q22.2 7.5 19 11 L16 14 M14 16 11 19 Q7.5 22.2 4.5 19.5 Q1.8 "
                            "16.5 5 13 L8 10 M9 15 15 9")});
const Picture kAnchor(
    "Anchor", {Stroked("O12 4.3 2.2 M12 7 12 21 M8 10 16 10 M3.5 14 Q5 21 12 21.3 Q19 21 20.5 14 M2.5 17 3.5 13.5 "
                       "6.7 15 M21.5 17 20.5 13.5 17.3 15",
                       1.7)});
const Picture kSkis("Skis",
                    {Filled("O14.5 3.5 2.3"), Stroked("M12.5 7.5 9 12 13 15 11 20 M12.5 7.5 15 11.5 18 11", 2.3),
                     Stroked("M2 20 19 21.5 22 19.5 M18 10 15.5 18.5", 1.3)});
const Picture kHorse(
    "Horse", {Filled("M6 22.5 Q3 9 11 4.5 L12 1 14 4.5 21.5 12.5 19.5 15.5 13.5 12.5 Q12.5 17 17.5 22.5 O14.3 8 "
                     "0.9")});
const Picture kMotorcycle("Motorcycle", {Stroked("O5 16.5 3.6 O19 16.5 3.6 M19 16.5 15.5 6.5 13 6.5", 1.7),
                                         Filled("M3 9.5 9 10.5 12 8.8 16 9.5 13.5 17 9.5 17 8 12.5 3 11.3")});
// The window is a hole in the body's string. The wheels have a Filled of their own because they
// overlap the body: they start at 18 - 2.6 = 15.4 and its lower edge is at 16.5. As a separate
// part they paint over it and cut nothing.
const Picture kTruck("Truck",
                     {Filled("M1 6 14 6 14 15 15 15 15 8 19.5 8 21 12 23 12.5 23 16.5 1 16.5 R16.5 9.5 2.5 2.7"),
                      Filled("O6 18 2.6 O18.5 18 2.6")});
const Picture kTank(
    "Tank", {Filled("M6 10.5 7.5 6.5 14 6.5 15 7.8 23.5 7.8 23.5 9.2 15.5 9.2 15.5 10.5 M1 14 3.5 11.3 18.5 11.3 "
                    "22 14"),
             Filled("M1 15 22 15 19 20 4 20 O5.5 17.3 1.3 O9.5 17.3 1.3 O13.5 17.3 1.3 O17.5 17.3 1.3")});
// The thick stroke and the thinner one share the point 15 8, where the barrel steps from 3.8 wide
// to 2.1. Moving the end of one means moving the start of the other.
const Picture kCannon("Cannon", {Stroked("O12 16 4.2 M8 17 1.5 20.5", 1.8), Stroked("M8 11.5 15 8", 3.8),
                                 Stroked("M15 8 22.5 4.3", 2.1), Filled("O12 16 1.4")});
const Picture kMortar("Mortar", {Stroked("M6.5 19 16 4", 3.6), Stroked("M14 9 19.5 21 M2.5 21.3 11 21.3", 1.7)});
const Picture kMachineGun("MachineGun", {Filled("R2.5 7 7 5.5 R10 7.7 9.5 4 R19.5 9 4 1.4"),
                                         Stroked("M9.5 13 4 20.5 M10 13 16.5 20.5 M10 13 10 19", 1.6)});
const Picture kAirplane(
    "Airplane", {Filled("M12 1 13.7 3.5 13.7 7.5 23 9.5 23 12.3 13.5 13 12.9 19 16.8 20.5 16.8 22.5 7.2 22.5 7.2 20.5 "
                        "11.1 19 10.5 13 1 12.3 1 9.5 10.3 7.5 10.3 3.5")});
// The inner cords start at the points of the canopy's scalloped edge, 8.7 11 and 15.3 11, and the
// outer ones just inside its rim. All meet at 12 20, within the circle of radius 2.2 about 12
// 20.5. If the canopy is reshaped, the cords have to follow.
const Picture kParachute(
    "Parachute", {Filled("M2 11 Q3 1.5 12 1.5 Q21 1.5 22 11 Q18.5 8.5 15.3 11 Q12 8.5 8.7 11 Q5.5 8.5 2 11 O12 20.5 "
                         "2.2"),
                  Stroked("M2.8 11 12 20 21.2 11 M8.7 11 12 20 15.3 11", 1)});
const Picture kShip(
    "Ship", {Filled("M0.5 15 23.5 14 20 20 3 20 M5.5 14 5.5 10.5 8.5 10.5 8.5 5.5 11.5 5.5 11.5 9 16 9 16 13.5"),
             Stroked("M14 9 14 3.5 M17.5 12.3 21.5 10.8", 1.2)});
const Picture kTrain(
    "Train", {Filled("M1.5 4.5 10 4.5 10 9.5 16.5 9.5 16 4.5 20 4.5 19.5 9.5 21.5 10.5 21.5 15 23.5 18 20 15.5 2.5 "
                     "15.5 2.5 6.3 1.5 6.3 R4.5 6.8 3.5 3.5"),
              Filled("O6 18.5 2.7 O12.3 19.2 2 O17.5 19.2 2")});

// Places.
const Picture kHouse("House",
                     {Filled("M12 2.5 23 12 20 12 20 21.5 14.3 21.5 14.3 14.5 9.7 14.5 9.7 21.5 4 21.5 4 12 1 12")});
const Picture kTent("Tent", {Filled("M12 3 23 21 15.5 21 12 13 8.5 21 1 21")});
// The battlements are 4 wide with gaps of 3 between them: 3 to 7, 10 to 14 and 17 to 21. The
// gateway is a notch in the outline, its arch rising to (16 + 24 + 16) / 4 = 14.
const Picture kFort("Fort",
                    {Filled("M3 3.5 7 3.5 7 7 10 7 10 3.5 14 3.5 14 7 17 7 17 3.5 21 3.5 21 10 19 12 19 21.5 14.5 21.5 "
                            "14.5 16 Q12 12 9.5 16 L9.5 21.5 5 21.5 5 12 3 10")});
const Picture kBunker("Bunker", {Filled("M1 20 3.5 11 Q12 3 20.5 11 L23 20 R7 12 10 2.6")});
const Picture kFactory(
    "Factory", {Filled("M2 21 2 10 7.5 13 7.5 10 13 13 13 10 17 12 17.5 3 21.3 3 22 21 R5 16 2.5 2.2 R10.5 16 2.5 "
                       "2.2")});
const Picture kFence("Fence", {Stroked("M5 5 5 21 M12 5 12 21 M19 5 19 21", 2.4),
                               Stroked("M1.5 10 22.5 10 M1.5 16 22.5 16", 1.4)});
const Picture kPin("Pin", {Filled("M12 23 Q4.5 14 4.5 9 Q5 1.5 12 1.5 Q19 1.5 19.5 9 Q19.5 14 12 23 O12 9 3")});

// Pictures, with colours or grids of their own.
const Picture kFinnishFlag("FinnishFlag",
                           {Filled("R0 0 36 22", Colour::Hex(0xf6f6f2)),
                            Filled("M10 0 16 0 16 8 36 8 36 14 16 14 16 22 10 22 10 14 0 14 0 8 10 8",
                                   Colour::Hex(0x1f4f9c))},
                           {36, 22});
// A small star over the hammer and sickle in the corner: a large lone star would read as another flag.
const Picture kSovietFlag("SovietFlag",
                          {Filled("R0 0 36 22", Colour::Hex(0xc0302a)),
                           Filled("M7.6 1.4 8.1 2.9 9.7 2.9 8.4 3.8 8.9 5.3 7.6 4.4 6.3 5.3 6.8 3.8 5.5 2.9 7.1 2.9",
                                  Colour::Hex(0xf2c94c)),
                           Filled("M9.8 6.4 Q3.4 7.6 6.4 11.6 Q8.6 13.6 11.4 12.4 Q8.4 12.4 7.4 10.8 Q5.8 8.2 9.8 6.4",
                                  Colour::Hex(0xf2c94c)),
                           Stroked("M6.6 11.2 4.4 13.4 M5.6 7.8 10.6 12.8", 1.1, Colour::Hex(0xf2c94c)),
                           Stroked("M4.2 8.8 6.8 6.2", 1.8, Colour::Hex(0xf2c94c))},
                          {36, 22});
// From here on the grid is 100 by 100, with its centre at 50 50. The arms stop at 36 and begin
// again at 64, and the dot fills 46 to 54, which leaves 10 clear on each side of it.
const Picture kCrosshair("Crosshair",
                         {Stroked("M50 4 50 36 M50 64 50 96 M4 50 36 50 M64 50 96 50", 6), Filled("O50 50 4")},
                         {100, 100});
// Three posts, 1.4 thick, each ending in a point. The side ones stop at 43.5 and 56.5, leaving 13
// open between them, while the lower one's point is the exact centre, 50 50, and so marks the aim.
// None comes from above.
const Picture kScopeReticle(
    "ScopeReticle",
    {Filled("M0 49.3 42 49.3 43.5 50 42 50.7 0 50.7 M100 49.3 58 49.3 56.5 50 58 50.7 100 50.7 M49.3 100 "
            "49.3 53 50 50 50.7 53 50.7 100")},
    {100, 100});
// The hairs stop at 47 and 53, so the centre itself stays uncovered. Below it the rungs come every
// 8 units, from 58 to 82, and widen by 2 each time: 6, 8, 10, 12. The ticks on the level hair
// stand at every tenth from 20 to 80 but the centre, those at 30 and 70 a little shorter.
const Picture kGunReticle(
    "GunReticle",
    {Stroked("M0 50 47 50 M53 50 100 50 M50 0 50 47 M50 53 50 100 M47 58 53 58 M46 66 54 66 M45 74 55 74 "
             "M44 82 56 82 M20 48 20 52 M30 48.5 30 51.5 M40 48 40 52 M60 48 60 52 M70 48.5 70 51.5 M80 48 "
             "80 52",
             0.3)},
    {100, 100});
// Seven ticks, 45 degrees apart, sweep 270 degrees from lower left over the top to lower right;
// the bottom has none. Each runs from 44 to 37 from the centre: 50 - 6 = 44 for the level one, and
// 31.1 x 1.414 = 44 for a slanted one.
const Picture kDial(
    "Dial",
    {Stroked("O50 50 48"),
     Stroked("M18.9 81.1 23.8 76.2 M6 50 13 50 M18.9 18.9 23.8 23.8 M50 6 50 13 M81.1 18.9 76.2 23.8 M94 "
             "50 87 50 M81.1 81.1 76.2 76.2")},
    {100, 100});
// Made to lie over kDial: it has the same grid, and its hub is on the centre, so turning the
// picture about its middle leaves the hub in place. As drawn it points straight up. The tip is 40
// from the centre, between the inner and outer ends of the dial's ticks.
const Picture kNeedle("Needle", {Filled("M50 10 53 58 47 58"), Filled("O50 50 5")}, {100, 100});
const Picture kStickMarks("StickMarks",
                          {Stroked("M45 9 50 4 55 9 M45 91 50 96 55 91 M9 45 4 50 9 55 M91 45 96 50 91 55", 1.6)},
                          {100, 100});

}  // namespace motti::icons
