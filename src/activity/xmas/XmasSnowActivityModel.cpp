/*
 * Adds the snow phase's own rules to the shared phase model: when the phase counts as open or in
 * reward, how snowflakes are earned and how they are spent on cards. SaveResult adds a level's
 * snowflakes through ChangeSnow, and the two purchase methods take from the same balance and
 * record the card with the gallery manager. That record of ownership is read back by
 * GetCardCanBuy, which in turn decides the red point. A purchase must check the card before it
 * pays and pay before it saves the card.
 */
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
#include "level/core/LevelCollection.h"
#include "level/customers/AvatarConfig.h"
#include "protocol/Protocol.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageLevelEventRecords.h"

namespace Corvane {

namespace {
using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
// One day in milliseconds, 24 * 60 * 60 * 1000. Being 64 bits wide, it keeps the product with a
// number of days from overflowing an int, which 25 days would already do.
constexpr uint64_t kDayMs = 86'400'000;
}  // namespace

int XmasSnowActivityModel::ItemEvent() { return BiEventRM9::ITEM_EVENT_SNOW_FLAKE; }

bool XmasSnowActivityModel::IsActivityAvailable() { return OpenTypesHold(); }

// Claiming the last stage closes the phase at once, even while its time window still runs; the
// reward check below has the same condition.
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
  // The comparison is strict. With 2 start days the limit is 172,800,000 ms: at exactly that age
  // the multiplier is still off, one millisecond later it is on.
  return elapsed > Config().GetMultiSnowStartDays() * kDayMs;
}

// Asks the base class directly, so the album stays unlocked after all stages are claimed, when
// this class's own checks already answer false.
bool XmasSnowActivityModel::IsGalleryUnlocked() {
  return ActivityEntity::IsActivityOpened(false) || ActivityEntity::IsActivityInReward();
}

// ---- levels -------------------------------------------------------------------------------

void XmasSnowActivityModel::SaveResult(LevelCollection& lc) {
  int score = lc.GetCurrentActivityCount(ActivityTypes::OPS_EVENT_TYPE_XMAS_SNOW);
  const int multi = GetMultiSnow();
  if (score > 0 && IsMultiSnowStarted() && multi > 1) {
    Log("SaveResult {0} {1} * {2}", kTypeName, multi, score);
    // Multiplied in 64 bits and capped at the int maximum: 1,500,000,000 * 2 gives 3,000,000,000,
    // which is stored as 2,147,483,647 instead of wrapping to a negative change.
    score = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(score) * multi, std::numeric_limits<int>::max()));
  }
  ChangeSnow(score, XmasSnowActivityBI::PassLevelItemChangeReason(lc.LevelId));
  // The collection avatars are kept only while the phase is open and not yet in reward; a level
  // that ends after that clears them.
  if (!(IsActivityOpened() && !IsActivityInReward())) AvatarConfig::ClearCollectionAvatarNames(kTypeName);
}

void XmasSnowActivityModel::UpdateRemind() {
  using S = XmasActivityModelHelper::ActivityState;
  const S state = XmasActivityModelHelper::CurrentState();
  const bool on = state != S::None && state != S::Bell && state != S::RewardBell && GetCardCanBuy() != nullptr;
  RedPointCenter::Instance()->Set(kBadge, on ? 1 : 0);
}

// Returns the first match in table order, not the cheapest. With 30 snowflakes and unowned cards
// priced 50, 20 and 10 in that order, it returns the one for 20. A price of 0 qualifies, a
// negative one does not.
std::shared_ptr<ActivityCardConfig> XmasSnowActivityModel::GetCardCanBuy() {
  const int snow = SnowNumber();
  for (const auto& row : Config().Cards())
    if (row && row->RedeemPrice() >= 0 && row->RedeemPrice() <= snow &&
        !GalleryActivityModelManager::Instance()->IsMyCard(row->CardID()))
      return row;
  return nullptr;
}

// ---- album --------------------------------------------------------------------------------

int XmasSnowActivityModel::MyCardsCount() const {
  auto album = GetGalleryActivityModel();
  return album ? GalleryActivityModelManager::Instance()->MyCardsCount(album.get()) : 0;
}

// ---- stages (XmasPhaseModel) and cards -----------------------------------------------------

void XmasSnowActivityModel::OnFinalStageClaimed() { XmasActivityModelHelper::OnSnowCompleted(); }

// The payment is the last operand of the condition, so it runs only for a known, unowned card with
// a valid price. Moving it forward would charge for a card that is then refused.
bool XmasSnowActivityModel::BuyCard(int cardId) {
  auto card = Config().GetCardConfig(cardId);
  if (!card || card->RedeemPrice() < 0 || GalleryActivityModelManager::Instance()->IsMyCard(cardId) ||
      !PayFromCount(card->RedeemPrice(), XmasSnowActivityBI::RedeemCardItemChangeReason(cardId)))
    return false;
  GalleryActivityModelManager::Instance()->SaveCard(cardId, false);
  return true;
}

bool XmasSnowActivityModel::BuyCardWithDiamonds(int cardId) {
  auto card = Config().GetCardConfig(cardId);
  // A price of 0 or less is nothing to sell for diamonds.
  if (!card || card->RedeemPrice() <= 0 || GalleryActivityModelManager::Instance()->IsMyCard(cardId)) return false;
  // The card is saved in the callback handed to the payment, not after the call. The callback
  // captures the id by value, so it does not depend on this function's locals.
  return PayWithDiamonds(card->RedeemPrice(), XmasSnowActivityBI::RedeemCardItemChangeReason(cardId),
                         [cardId] { GalleryActivityModelManager::Instance()->SaveCard(cardId, false); });
}

#ifndef NDEBUG
void XmasSnowActivityModel::DEBUG_FinishAll() {
  // Cards go first because owned cards are what makes the stages claimable.
  for (const auto& row : Config().Cards())
    if (row && row->CardID() >= 20001) GalleryActivityModelManager::Instance()->SaveCard(row->CardID(), false);
  for (const auto& row : Config().Stages())
    if (row && row->ActivityConfigId() == 1) ClaimStage(row->Id());
}
#endif

}  // namespace Corvane
