#include "activity/xmas/XmasSnowActivityModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "activity/ActivityModel.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/xmas/XmasActivityBI.h"
#include "activity/xmas/XmasActivityModelHelper.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/RedPointCenter.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/currency/DiamondModel.h"
#include "level/core/LevelCollection.h"
#include "level/customers/AvatarConfig.h"
#include "protocol/Protocol.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageLevelEventRecords.h"

namespace Corvane {

namespace {
using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
constexpr uint64_t kDayMs = 86'400'000;
}  // namespace

void XmasSnowActivityModel::InitFromServerData(const std::string& activityId, const std::string& activityType,
                                               uint64_t startTime, uint64_t endTime, uint64_t rewardEndTime,
                                               bool manualEnd, const std::string& configJson,
                                               const std::string& activitySubType) {
  // The sub type becomes part of every window's path: an unsafe one refuses the entry.
  if (!XmasActivityModelHelper::IsSafeToken(activitySubType)) {
    LogError("Xmas: refused entry {0}: sub type \"{1}\" is not [A-Za-z0-9_]*", activityId, activitySubType);
    return;
  }
  ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd,
                                     configJson, activitySubType);
  Config().InitConfigs(configJson);
  AvatarNames.clear();
  for (const auto& npc : Config().NPCNames()) {
    if (!npc) continue;
    // The figure's name followed by the type text: the event's own guest of that figure.
    std::string name = npc->NpcNameList() + activityType;
    AvatarConfig::InitActivity(activityType, name);
    AvatarNames.push_back(std::move(name));
  }
  GalleryActivityConfig = XmasActivityModelHelper::AlbumConfig(kAlbumPuzzleType);
}

bool XmasSnowActivityModel::IsActivityAvailable() {
  auto cfg = Config().GetActivityConfig();
  return cfg && ActivityModel::Instance()->CheckOpenType(cfg->OpenType(), cfg->OpenTypeParam(), "Xmas" + ActivityId,
                                                         true);
}

bool XmasSnowActivityModel::AllStagesClaimed() {
  auto r = GetStorage();
  return r && r->ClaimedFinalReward();
}

bool XmasSnowActivityModel::IsActivityOpened() {
  return ActivityEntity::IsActivityOpened(false) && IsActivityAvailable() && !AllStagesClaimed();
}

bool XmasSnowActivityModel::IsActivityInReward() {
  return ActivityEntity::IsActivityInReward() && IsActivityAvailable() && !AllStagesClaimed();
}

bool XmasSnowActivityModel::IsMultiSnowStarted() {
  if (!IsActivityOpened()) return false;
  const uint64_t now = Now();
  const uint64_t elapsed = now - StartTime;  // unsigned, as the period is defined
  return elapsed > Config().GetMultiSnowStartDays() * kDayMs;
}

bool XmasSnowActivityModel::IsGalleryUnlocked() {
  return ActivityEntity::IsActivityOpened(false) || ActivityEntity::IsActivityInReward();
}

std::shared_ptr<CorvaneKit::Storage::StorageCookXmasActivity> XmasSnowActivityModel::GetStorage() {
  return XmasActivityModelHelper::GetStorage(ActivityId);
}

int XmasSnowActivityModel::SnowNumber() {
  auto r = GetStorage();
  return r ? r->Snow() : 0;
}

// ---- levels -------------------------------------------------------------------------------

void XmasSnowActivityModel::Prepare2PlayLevel(LevelCollection& /*lc*/, bool isActivityOpened) {
  if (isActivityOpened) {
    for (const std::string& name : AvatarNames) AvatarConfig::InitActivity(kTypeName, name);
  } else {
    AvatarConfig::ClearCollectionAvatarNames(kTypeName);
  }
}

void XmasSnowActivityModel::SaveResult(LevelCollection& lc) {
  int score = lc.GetCurrentActivityCount(ActivityTypes::OPS_EVENT_TYPE_XMAS_SNOW);
  const int multi = GetMultiSnow();
  if (score > 0 && IsMultiSnowStarted() && multi > 1) {
    Log("SaveResult {0} {1} * {2}", kTypeName, multi, score);
    score = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(score) * multi, std::numeric_limits<int>::max()));
  }
  ChangeSnow(score, XmasSnowActivityBI::PassLevelItemChangeReason(lc.LevelId));
  if (!(IsActivityOpened() && !IsActivityInReward())) AvatarConfig::ClearCollectionAvatarNames(kTypeName);
}

void XmasSnowActivityModel::ChangeSnow(int score, const RMBI::ItemChangeReasonArgs& reason) {
  auto r = GetStorage();
  if (!r) return;
  const int before = r->Snow();
  RMBI::SendItemChangeEvent(BiEventRM9::ITEM_EVENT_SNOW_FLAKE, score, static_cast<uint64_t>(std::max(0, before)),
                            reason);
  const int64_t after = static_cast<int64_t>(before) + score;
  r->Snow = static_cast<int32_t>(
      std::clamp<int64_t>(after, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  if (score <= 0) UpdateRemind();
}

void XmasSnowActivityModel::UpdateRemind() {
  using S = XmasActivityModelHelper::ActivityState;
  const S state = XmasActivityModelHelper::CurrentState();
  const bool on = state != S::None && state != S::Bell && state != S::RewardBell && GetCardCanBuy() != nullptr;
  RedPointCenter::Instance()->Set(kBadge, on ? 1 : 0);
}

std::shared_ptr<ActivityCardConfig> XmasSnowActivityModel::GetCardCanBuy() {
  const int snow = SnowNumber();
  for (const auto& row : Config().Cards())
    if (row && row->RedeemPrice() >= 0 && row->RedeemPrice() <= snow &&
        !GalleryActivityModelManager::Instance()->IsMyCard(row->CardID()))
      return row;
  return nullptr;
}

int XmasSnowActivityModel::GetDiamond(int snow) const {
  return XmasActivityModelHelper::DiamondsFor(Config().GetActivityConfig().get(), snow);
}

// ---- album --------------------------------------------------------------------------------

std::shared_ptr<GalleryActivityModel> XmasSnowActivityModel::GetGalleryActivityModel() const {
  return GalleryActivityModelManager::Instance()->FindModel("OPS_EVENT_TYPE_XMAS", kAlbumPuzzleType);
}

int XmasSnowActivityModel::MyCardsCount() const {
  auto album = GetGalleryActivityModel();
  return album ? GalleryActivityModelManager::Instance()->MyCardsCount(album.get()) : 0;
}

// ---- stages (XmasPhaseStages) and cards -----------------------------------------------------

void XmasSnowActivityModel::OnFinalStageClaimed() { XmasActivityModelHelper::OnSnowCompleted(); }

bool XmasSnowActivityModel::BuyCard(int cardId) {
  auto card = Config().GetCardConfig(cardId);
  if (!card || card->RedeemPrice() < 0 || GalleryActivityModelManager::Instance()->IsMyCard(cardId) ||
      SnowNumber() < card->RedeemPrice())
    return false;
  ChangeSnow(-card->RedeemPrice(), XmasSnowActivityBI::RedeemCardItemChangeReason(cardId));
  GalleryActivityModelManager::Instance()->SaveCard(cardId, false);
  return true;
}

bool XmasSnowActivityModel::BuyCardWithDiamonds(int cardId) {
  auto card = Config().GetCardConfig(cardId);
  // A price of 0 or less is nothing to sell for diamonds.
  if (!card || card->RedeemPrice() <= 0 || GalleryActivityModelManager::Instance()->IsMyCard(cardId)) return false;
  const int price = card->RedeemPrice();
  const int snow = std::max(0, SnowNumber());
  const int gems = GetDiamond(std::max(0, price - snow));
  auto reason = XmasSnowActivityBI::RedeemCardItemChangeReason(cardId);
  if (DiamondModel::Instance()->DiamondNumber() < gems) return false;
  if (gems > 0 && !DiamondModel::Instance()->CostDiamond(gems, reason, true)) return false;
  ChangeSnow(-snow, reason);
  GalleryActivityModelManager::Instance()->SaveCard(cardId, false);
  return true;
}

#ifndef NDEBUG
void XmasSnowActivityModel::DEBUG_FinishAll() {
  for (const auto& row : Config().Cards())
    if (row && row->CardID() >= 20001) GalleryActivityModelManager::Instance()->SaveCard(row->CardID(), false);
  for (const auto& row : Config().Stages())
    if (row && row->ActivityConfigId() == 1) ClaimStage(row->Id());
}
#endif

}  // namespace Corvane
