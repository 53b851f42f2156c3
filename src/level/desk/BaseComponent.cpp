/*
 * Gives desk parts their default answers to taps: false throughout, with at most a scale pulse and
 * a tap count.
 */
#include "level/desk/BaseComponent.h"

#include <string>

#include "engine/GameObject.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane {

void BaseComponent::RecoverDropFood(int) {}

void BaseComponent::PlayScalePulse() { CommonUtils::DoScale(transform(), std::to_string(BaseAreaId), true); }

bool BaseComponent::OnBtnClick(bool doScale) {
  if (doScale) PlayScalePulse();
  // Set, not raised, so a tap handled here restarts the count.
  ClickNumber = 1;
  return false;
}

bool BaseComponent::OnDoubleClick(bool doScale) {
  if (doScale) PlayScalePulse();
  return false;
}

bool BaseComponent::Precheck_OnBtnClick() { return false; }
bool BaseComponent::Precheck_OnDoubleClick() { return false; }

}  // namespace Corvane
