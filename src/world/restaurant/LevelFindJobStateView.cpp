/*
 * Runs the find-job panel: Refresh stores the level, and a click on the find button passes it to
 * RestaurantUtils::FindExtraLevel, so Refresh has to come before the first click.
 */
#include "world/restaurant/LevelFindJobStateView.h"

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "world/LevelModel.h"
#include "world/map/RestaurantUtils.h"
#include "world/restaurant/FoodCookerUi.h"

namespace Corvane {

LevelFindJobStateView::LevelFindJobStateView(engine::Transform* state2) : transform(state2) {
  FindButton = FoodCookerUi::Child<engine::Button>(state2, "ShowRewardGroup/FindButton");
  if (!FindButton) engine::Debug::LogError("[restaurant] the find-job panel has no \"ShowRewardGroup/FindButton\"");
  if (FindButton) clickListener_ = FindButton->onClick.Add([this] { OnBtnFindJob(); });
}

LevelFindJobStateView::~LevelFindJobStateView() {
  // The listener captured a bare this, so it must not outlive the view. The button itself may
  // already be gone.
  if (auto* button = FindButton.Get()) button->onClick.Remove(clickListener_);
}

void LevelFindJobStateView::SetActive(bool active) {
  if (transform) FoodCookerUi::SetVisible(transform->gameObject(), active);
}

void LevelFindJobStateView::Refresh(std::shared_ptr<LevelModel> level) { model = std::move(level); }

void LevelFindJobStateView::OnBtnFindJob() {
  // FindExtraLevel takes a reference, so a missing level has to stop here.
  if (!model) {
    engine::Debug::LogError("[restaurant] the find-job panel has no level");
    return;
  }
  RestaurantUtils::FindExtraLevel(*model);
}

}  // namespace Corvane
