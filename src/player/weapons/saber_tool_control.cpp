/*
 * Drives the saber's animation flags and its damage object. A press starts one of two raises,
 * Frame adds force while the button is held, and release switches the edge on for a second. The
 * force keeps its value after release, so a hit during the strike can still read it.
 */
#include "player/weapons/saber_tool_control.h"

#include "platform/animation/animator.h"

namespace motti {
namespace {

constexpr float kLeastForce = 0.5f;
constexpr float kMostForce = 1.5f;

}  // namespace

void SaberToolControl::SaberButtonDownClick() {
  StrikingForce = kLeastForce;
  SaberButtonIsDown = true;
  SaberAnimator->SetBool(random::Chance(0.5f) ? "AttackRaise" : "AttackRaiseAlt", true);
}

void SaberToolControl::SaberButtonUpClick() {
  SaberDmgCol->Show();
  CallAfter<&SaberToolControl::DmgColOff>(1);
  SaberButtonIsDown = false;
  SaberAnimator->SetFloat("AttackSpeed", StrikingForce);

  // The raise flag tells which swing was begun, so it is read before EndMove clears it.
  const bool forehand = SaberAnimator->GetBool("AttackRaise");
  const char* strike = forehand ? "AttackStrike" : "AttackStrikeAlt";
  EndMove(forehand ? "AttackRaise" : "AttackRaiseAlt");
  SaberAnimator->SetBool(strike, true);
  // The name is a string literal, so the pointer is still good when the delayed call uses it.
  CallAfter<&SaberToolControl::EndMove>(0.5f, strike);
}

void SaberToolControl::Parry() { SaberAnimator->SetBool("Parry", true); }

void SaberToolControl::ResetParry() { EndMove("Parry"); }

void SaberToolControl::CommandCharge() {
  SaberAnimator->SetBool("CommandCharge", true);
  CallAfter<&SaberToolControl::EndMove>(1, "CommandCharge");
}

void SaberToolControl::Frame() {
  if (SaberButtonIsDown) StrikingForce = Clamp(StrikingForce + kFrameTime, kLeastForce, kMostForce);
}

void SaberToolControl::EndMove(const char* move) { SaberAnimator->SetBool(move, false); }

}  // namespace motti
