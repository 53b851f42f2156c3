/*
 * Turns an edition's token balance, owned cards and stage rows into answers and payments, keeping
 * no state of its own: what lasts goes into the save record or to the album manager. Without a
 * record, reads give zero or false and writes do nothing. A claim runs from the stage row and card
 * count through the rewards to the record's marks. The follow-up to a claim is a separate call,
 * which the caller makes once the claim has returned true.
 */
#pragma once
// The definitions of SeasonalAlbumHubModel; included by the model's own
// source only, which instantiates the template once for its traits.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "activity/album/GalleryActivityModel.h"
#include "activity/config/ActivityTableRecords.h"
#include "activity/level/LevelEventRules.h"
#include "activity/seasonal/SeasonalAlbumHubModel.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/currency/DiamondModel.h"
#include "protocol/Protocol.h"

namespace Corvane {

// ---- tokens ----------------------------------------------------------------------------------

template <class Model, class Traits>
int SeasonalAlbumHubModel<Model, Traits>::Bell() {
  auto r = self().GetStorage();
  return r ? r->Bell() : 0;
}

// The event goes out first, so it carries the balance from before the change, raised to 0 if
// negative because the field is unsigned. Whether a spend is covered is not checked here, so
// callers compare with Bell() first.
template <class Model, class Traits>
void SeasonalAlbumHubModel<Model, Traits>::ChangeBell(int amount, const RMBI::ItemChangeReasonArgs& reason) {
  auto r = self().GetStorage();
  if (!r) return;
  const int before = r->Bell();
  RMBI::SendItemChangeEvent(CorvaneKit::Network::API::Protocol::BiEventRM9::ITEM_EVENT_TOKEN, amount,
                            static_cast<uint64_t>(std::max(0, before)), reason, Traits::kBellTag);
  // The sum is taken in 64 bits, so a large gain cannot overflow int before the clamp sees it.
  r->Bell = LevelEventRules::Clamp32(static_cast<int64_t>(before) + amount);
}

template <class Model, class Traits>
int SeasonalAlbumHubModel<Model, Traits>::GetDiamond(int tokens) const {
  auto cfg = self().EventConfig();
  if (!cfg || tokens <= 0) return 0;
  // The rate is a single-precision number: the product is taken in single precision too.
  const float value = std::ceil(static_cast<float>(tokens) * cfg->ExchangeRate());
  // An infinite or NaN product gives 0, since casting it to int would be undefined.
  if (!std::isfinite(value) || value <= 0) return 0;
  // INT_MAX as a float rounds up to 2147483648, so >= catches each value too big for the cast. 15
  // tokens at 0.1 make 1.5 and return 2.
  return value >= static_cast<float>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                       : static_cast<int>(value);
}

// ---- album and stages ------------------------------------------------------------------------

template <class Model, class Traits>
std::shared_ptr<GalleryActivityModel> SeasonalAlbumHubModel<Model, Traits>::GetGalleryActivityModel() const {
  return GalleryActivityModelManager::Instance()->FindModel(Model::kTypeName);
}

template <class Model, class Traits>
int SeasonalAlbumHubModel<Model, Traits>::MyCardsCount() const {
  auto album = GetGalleryActivityModel();
  return album ? GalleryActivityModelManager::Instance()->MyCardsCount(album.get()) : 0;
}

// A missing entry and a stored false both mean unclaimed, and so does a missing record.
template <class Model, class Traits>
bool SeasonalAlbumHubModel<Model, Traits>::IsStageClaimed(int stageId) {
  auto r = self().GetStorage();
  bool claimed = false;
  return r && r->ClaimedStage.TryGetValue(stageId, claimed) && claimed;
}

// The first row with the id decides. With NeedCard 5, 4 owned cards give false and 5 give true.
// This can be true without a save record, so ClaimStage tests the record itself.
template <class Model, class Traits>
bool SeasonalAlbumHubModel<Model, Traits>::CanStageBeClaimed(int stageId) {
  for (const auto& row : Traits::AlbumSheets(self()).Stages())
    if (row && row->Id() == stageId) return !IsStageClaimed(stageId) && MyCardsCount() >= row->NeedCard();
  return false;
}

template <class Model, class Traits>
bool SeasonalAlbumHubModel<Model, Traits>::ClaimStage(int stageId) {
  if (!CanStageBeClaimed(stageId)) return false;
  auto r = self().GetStorage();
  const auto& stages = Traits::AlbumSheets(self()).Stages();
  std::shared_ptr<ActivityStage> stage;
  for (const auto& row : stages)
    if (row && row->Id() == stageId) {
      stage = row;
      break;
    }
  if (!r || !stage) return false;
  RMBI::ItemChangeReasonArgs reason(
      CorvaneKit::Network::API::Protocol::BiEventRM9::ITEM_CHANGE_REASON_CLAIM_EVENT_REWARD);
  reason.data1 = std::to_string(stageId);
  const auto& types = stage->RewardType();
  const auto& counts = stage->RewardCount();
  // The shorter list sets the end: 3 types with 2 counts pay two rewards. A skipped reward does
  // not stop the claim, and the stage is still booked.
  for (size_t i = 0; i < types.size() && i < counts.size(); ++i) {
    auto def = GameConfigManager::Instance()->GetRewardConfig(types[i]);
    // A negative amount is a broken row: it would take, not pay.
    if (!def || counts[i] < 0 || (counts[i] == 0 && !Traits::kPayZeroCounts)) continue;
    if (def->Type() == static_cast<int>(Config::RewardType::Gem))
      DiamondModel::Instance()->AddDiamond(counts[i], reason, GetWay::Free, false);
    else
      CommonUtils::AddRewardById(types[i], static_cast<uint32_t>(counts[i]), reason);
  }
  // A negative card id means the stage gives no card; 0 counts as a card.
  if (stage->RewardCard() >= 0) GalleryActivityModelManager::Instance()->SaveCard(stage->RewardCard(), true);
  // From here CanStageBeClaimed refuses this stage, so a repeated claim pays nothing.
  r->ClaimedStage.Set(stageId, true);
  // Only the last row's claim sets this mark, whatever the state of earlier stages, and
  // AllStagesClaimed reads nothing else.
  if (!stages.empty() && stages.back() && stages.back()->Id() == stageId) r->ClaimedFinalReward = true;
  return true;
}

// Does not check that the stage was claimed. For the last stage the helper runs before the event
// is dispatched.
template <class Model, class Traits>
void SeasonalAlbumHubModel<Model, Traits>::AfterClaimStage(int stageId) {
  const auto& stages = Traits::AlbumSheets(self()).Stages();
  if (!stages.empty() && stages.back() && stages.back()->Id() == stageId) Traits::Helper::OnSnowCompleted();
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<ActivityStageCompletedEvent>(
      static_cast<CorvaneKit::Storage::EActivityType>(static_cast<int32_t>(self().ActivityType)), stageId));
}

template <class Model, class Traits>
bool SeasonalAlbumHubModel<Model, Traits>::AllStagesClaimed() {
  auto r = self().GetStorage();
  return r && r->ClaimedFinalReward();
}

#ifndef NDEBUG
template <class Model, class Traits>
void SeasonalAlbumHubModel<Model, Traits>::DEBUG_GetAllCard() {
  for (const auto& card : Traits::AlbumSheets(self()).Cards())
    if (card && card->CardID() >= 20001) GalleryActivityModelManager::Instance()->SaveCard(card->CardID(), false);
}

// ClaimStage still applies its own checks, so stages short of cards or already claimed stay as
// they are. AfterClaimStage is not called, so no completion event follows.
template <class Model, class Traits>
void SeasonalAlbumHubModel<Model, Traits>::DEBUG_GetAllStateBox() {
  for (const auto& stage : Traits::AlbumSheets(self()).Stages())
    if (stage && stage->ActivityConfigId() == 1) ClaimStage(stage->Id());
}

template <class Model, class Traits>
void SeasonalAlbumHubModel<Model, Traits>::DEBUG_FinishAll() {
  // Cards come first because the stage claims below count them.
  DEBUG_GetAllCard();
  DEBUG_GetAllStateBox();
  self().DEBUG_PassAllLevel();
}
#endif

}  // namespace Corvane
