/*
 * Supplies the bodies of the template that the snow and bell models derive from.
 * InitFromServerData fills the tables, guest names and album that later calls read, while counter
 * and claims live in the stored record and are fetched anew through GetStorage by each method. The
 * model's pointer-to-member constants choose which fields of that record a phase uses. A missing
 * record reads as a count of 0 and nothing claimed, and writes to it are dropped or refused.
 * ClaimStage pays and marks; closing windows and announcing the stage is left to AfterClaimStage,
 * which the caller runs afterwards.
 */
#include "activity/xmas/XmasPhaseModel.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "activity/ActivityModel.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/xmas/XmasActivityModelHelper.h"
#include "activity/xmas/XmasBellActivityModel.h"
#include "activity/xmas/XmasSnowActivityModel.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "economy/currency/DiamondModel.h"
#include "level/customers/AvatarConfig.h"
#include "protocol/Protocol.h"

namespace Corvane {

template <class Model>
void XmasPhaseModel<Model>::InitFromServerData(const std::string& activityId, const std::string& activityType,
                                               uint64_t startTime, uint64_t endTime, uint64_t rewardEndTime,
                                               bool manualEnd, const std::string& configJson,
                                               const std::string& activitySubType) {
  // Checked before anything is stored, so a refused entry leaves the tables, guest names and album
  // as they were.
  if (!XmasActivityModelHelper::IsSafeToken(activitySubType)) {
    this->LogError("Xmas: refused entry {0}: sub type \"{1}\" is not [A-Za-z0-9_]*", activityId, activitySubType);
    return;
  }
  ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd,
                                     configJson, activitySubType);
  // The tables must be read before the hook runs and before the guest names are taken from them.
  self().Config().InitConfigs(configJson);
  self().OnConfigsRead();
  // Without this, a second entry from the server would append its names to the earlier ones.
  AvatarNames.clear();
  for (const auto& npc : self().Config().NPCNames()) {
    if (!npc) continue;
    // The figure's name followed by the type text: the event's own guest of that figure.
    std::string name = npc->NpcNameList() + activityType;
    // This has to come before the push below, which moves the string away.
    AvatarConfig::InitActivity(activityType, name);
    AvatarNames.push_back(std::move(name));
  }
  GalleryActivityConfig = XmasActivityModelHelper::AlbumConfig(Model::kAlbumPuzzleType);
}

template <class Model>
bool XmasPhaseModel<Model>::OpenTypesHold() {
  auto cfg = self().Config().GetActivityConfig();
  return cfg && ActivityModel::Instance()->CheckOpenType(cfg->OpenType(), cfg->OpenTypeParam(),
                                                         "Xmas" + this->ActivityId, true);
}

template <class Model>
bool XmasPhaseModel<Model>::AllStagesClaimed() {
  auto r = GetStorage();
  // The member pointer picks the phase's field and the trailing call reads its value.
  return r && ((*r).*Model::kClaimedFinal)();
}

template <class Model>
std::shared_ptr<CorvaneKit::Storage::StorageCookXmasActivity> XmasPhaseModel<Model>::GetStorage() {
  return XmasActivityModelHelper::GetStorage(this->ActivityId);
}

template <class Model>
void XmasPhaseModel<Model>::Prepare2PlayLevel(LevelCollection& /*lc*/, bool isActivityOpened) {
  if (isActivityOpened) {
    // These names come from InitFromServerData, so before a successful entry the loop registers no
    // guests.
    for (const std::string& name : AvatarNames) AvatarConfig::InitActivity(Model::kTypeName, name);
  } else {
    AvatarConfig::ClearCollectionAvatarNames(Model::kTypeName);
  }
}

template <class Model>
std::shared_ptr<GalleryActivityModel> XmasPhaseModel<Model>::GetGalleryActivityModel() const {
  return GalleryActivityModelManager::Instance()->FindModel("OPS_EVENT_TYPE_XMAS", Model::kAlbumPuzzleType);
}

template <class Model>
int XmasPhaseModel<Model>::GetDiamond(int n) const {
  // The temporary shared pointer lives until the end of the full expression, so the raw pointer
  // stays valid for the call.
  return XmasActivityModelHelper::DiamondsFor(self().Config().GetActivityConfig().get(), n);
}

// ---- the counter --------------------------------------------------------------------------

template <class Model>
int XmasPhaseModel<Model>::CountHeld() {
  auto r = GetStorage();
  return r ? ((*r).*Model::kCount)() : 0;
}

template <class Model>
void XmasPhaseModel<Model>::ChangeCount(int score, const RMBI::ItemChangeReasonArgs& reason) {
  auto r = GetStorage();
  if (!r) return;
  auto& count = (*r).*Model::kCount;
  const int before = count();
  using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
  // The report carries the count before the change. A negative count is sent as 0, since casting
  // -1 to unsigned 64 bits would give 18446744073709551615.
  RMBI::SendItemChangeEvent(static_cast<BiEventRM9::Item>(Model::ItemEvent()), score,
                            static_cast<uint64_t>(std::max(0, before)), reason);
  // The sum is made in 64 bits so that it cannot overflow before the clamp: 2147483600 + 100 gives
  // 2147483700, which is stored as 2147483647.
  const int64_t after = static_cast<int64_t>(before) + score;
  count = static_cast<int32_t>(
      std::clamp<int64_t>(after, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  // The hook receives the requested score, not the difference left after clamping. Going through
  // self() picks the model's own version at compile time, without a virtual call.
  self().OnCountChanged(score);
}

template <class Model>
bool XmasPhaseModel<Model>::PayFromCount(int price, const RMBI::ItemChangeReasonArgs& reason) {
  if (CountHeld() < price) return false;
  ChangeCount(-price, reason);
  return true;
}

template <class Model>
bool XmasPhaseModel<Model>::PayWithDiamonds(int price, const RMBI::ItemChangeReasonArgs& reason,
                                            const std::function<void()>& grant) {
  const int held = std::max(0, CountHeld());
  // With a price of 10 and 4 held, diamonds cover the missing 6; with -3 held, they cover all 10.
  const int gems = GetDiamond(std::max(0, price - held));
  if (DiamondModel::Instance()->DiamondNumber() < gems) return false;
  // Diamonds go first because spending them can fail, and at this point the counter is still
  // untouched. The grant runs last, after both parts are paid.
  if (gems > 0 && !DiamondModel::Instance()->CostDiamond(gems, reason, true)) return false;
  ChangeCount(-held, reason);
  grant();
  return true;
}

// ---- stages -------------------------------------------------------------------------------

template <class Model>
bool XmasPhaseModel<Model>::IsStageClaimed(int stageId) {
  auto r = GetStorage();
  bool claimed = false;
  // A stage with no entry and a stage stored as false both count as unclaimed.
  return r && ((*r).*Model::kClaimedStages).TryGetValue(stageId, claimed) && claimed;
}

template <class Model>
bool XmasPhaseModel<Model>::CanStageBeClaimed(int stageId) {
  auto stage = self().Config().StageOf(stageId);
  // Holding exactly the needed number is enough: a stage that needs 3 cards opens at 3.
  return stage && !IsStageClaimed(stageId) && self().MyCardsCount() >= stage->NeedCard();
}

template <class Model>
bool XmasPhaseModel<Model>::ClaimStage(int stageId) {
  // Checking again here means a second call for the same stage pays nothing, because the first one
  // marked it.
  if (!CanStageBeClaimed(stageId)) return false;
  auto stage = self().Config().StageOf(stageId);
  auto r = GetStorage();
  // A missing record passes the check above as unclaimed, so it must be caught here, before
  // rewards are paid that could not be marked.
  if (!stage || !r) return false;
  XmasActivityModelHelper::GrantStageRewards(*stage);
  ((*r).*Model::kClaimedStages).Set(stageId, true);
  if (self().Config().IsFinalStage(stageId)) (*r).*Model::kClaimedFinal = true;
  self().OnStageClaimed();
  return true;
}

template <class Model>
void XmasPhaseModel<Model>::AfterClaimStage(int stageId) {
  if (self().Config().IsFinalStage(stageId)) {
    // The windows close before the hook runs, so one that the hook opens is not closed with them.
    XmasActivityModelHelper::CloseAllWindows();
    self().OnFinalStageClaimed();
  }
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<ActivityStageCompletedEvent>(
      static_cast<CorvaneKit::Storage::EActivityType>(Model::kStageActivityType), stageId));
}

// The bodies are visible only in this source file, so a further phase model needs its own line
// here or it will not link.
template class XmasPhaseModel<XmasSnowActivityModel>;
template class XmasPhaseModel<XmasBellActivityModel>;

}  // namespace Corvane
