/*
 * Decides whether a stage reward can be claimed, pays and marks it, then announces it, for both
 * phase models. ClaimStage repeats the eligibility check itself, and the caller runs
 * AfterClaimStage once it returns true.
 */
#include "activity/xmas/XmasPhaseStages.h"

#include <memory>

#include "activity/xmas/XmasActivityModelHelper.h"
#include "activity/xmas/XmasBellActivityModel.h"
#include "activity/xmas/XmasSnowActivityModel.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"

namespace Corvane {

template <class Model>
bool XmasPhaseStages<Model>::IsStageClaimed(int stageId) {
  auto r = self().GetStorage();
  bool claimed = false;
  // The stored value is tested as well as its presence, so an entry holding false is still
  // unclaimed.
  return r && ((*r).*Model::kClaimedStages).TryGetValue(stageId, claimed) && claimed;
}

template <class Model>
bool XmasPhaseStages<Model>::CanStageBeClaimed(int stageId) {
  auto stage = self().Config().StageOf(stageId);
  return stage && !IsStageClaimed(stageId) && self().MyCardsCount() >= stage->NeedCard();
}

template <class Model>
bool XmasPhaseStages<Model>::ClaimStage(int stageId) {
  if (!CanStageBeClaimed(stageId)) return false;
  auto stage = self().Config().StageOf(stageId);
  auto r = self().GetStorage();
  // Without a record the stage looks unclaimed, so this stops rewards that could not be marked as
  // paid.
  if (!stage || !r) return false;
  XmasActivityModelHelper::GrantStageRewards(*stage);
  ((*r).*Model::kClaimedStages).Set(stageId, true);
  if (self().Config().IsFinalStage(stageId)) (*r).*Model::kClaimedFinal = true;
  self().OnStageClaimed();
  return true;
}

template <class Model>
void XmasPhaseStages<Model>::AfterClaimStage(int stageId) {
  if (self().Config().IsFinalStage(stageId)) {
    XmasActivityModelHelper::CloseAllWindows();
    self().OnFinalStageClaimed();
  }
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<ActivityStageCompletedEvent>(
      static_cast<CorvaneKit::Storage::EActivityType>(Model::kStageActivityType), stageId));
}

// Each model using these bodies must be instantiated here to link.
template class XmasPhaseStages<XmasSnowActivityModel>;
template class XmasPhaseStages<XmasBellActivityModel>;

}  // namespace Corvane
