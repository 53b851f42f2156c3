/*
 * Runs a paid sign-in card through its phases: on sale, daily sign-in, then a closing phase for
 * buying back missed days and taking the final reward. The phase is not stored; it is worked out
 * on each call from the purchase time, the current day, the claimed days and two closing flags in
 * the save record. Sign-in and re-sign mark days in the same map, and a full map opens the final
 * reward. Methods that pay out check the phase or day state first and write the record before
 * granting, so a repeated call finds the work done.
 */
#include "activity/monthcard/MonthCardActivityModel.h"

#include <algorithm>
#include <memory>

#include "activity/ActivityEvents.h"
#include "activity/ActivityModel.h"
#include "activity/monthcard/CardRecord.h"
#include "activity/monthcard/MonthCardConfig.h"
#include "activity/monthcard/MonthCardWindows.h"
#include "app/EventDispatcher.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsTime.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "lobby/notify/MobileNotificationManager.h"
#include "ui/CommonGetRewardController.h"
#include "ui/UIWindow.h"

namespace Corvane {

namespace {

using BI = RMBI::BiEventRM9;
using State = MonthCardActivityModel::SignInState;

MonthCardActivityConfigManager& Tables() { return MonthCardActivityConfigManager::Instance(); }

int64_t LocalMidnight(int64_t t) { return CommonUtils::ConvertUTCTimeToLocalZeroUTCTime(t); }

// data1 carries the day number; actions on the whole card pass the number of reward days plus 1,
// which keeps them apart from a single day.
RMBI::ItemChangeReasonArgs Reason(BI::ItemChangeReason reason, int data1) {
  RMBI::ItemChangeReasonArgs args(reason);
  args.data1 = std::to_string(data1);
  return args;
}

// Null when no row has the id. The single re-sign turns that into a cost of -1, while the total
// for all days adds nothing for it.
const MonthCardReissueConfig* ReissueRow(int id) {
  for (const auto& row : Tables().MonthCardReissueConfigs())
    if (row.Id() == id) return &row;
  return nullptr;
}

}  // namespace

std::shared_ptr<MonthCardActivityModel::Storage> MonthCardActivityModel::GetStorage() {
  return CardRecord(*this, _unsaved);
}

bool MonthCardActivityModel::IsActivityOpened() { return ActivityEntity::IsActivityOpened(false) && IsMeetCondition(); }

bool MonthCardActivityModel::IsActivityInReward() { return ActivityEntity::IsActivityInReward() && IsMeetCondition(); }

// Without a config row the condition fails, which closes the open and the reward stage alike.
bool MonthCardActivityModel::IsMeetCondition() {
  auto config = Tables().GetActivityConfig();
  if (!config) return false;
  return ActivityModel::Instance()->CheckOpenType(config->OpenType(), config->OpenTypeParam(), "", true);
}

// A bought card runs on through the reward stage, while buying needs the open stage.
bool MonthCardActivityModel::IsLive() { return IsActivityOpened() || IsActivityInReward(); }

bool MonthCardActivityModel::IsInPurchaseDate() { return IsActivityOpened() && GetStorage()->PurchasedTime() == 0; }

// The last day belongs to this phase only until it is claimed. With 30 reward rows, day 30 counts
// while unclaimed; once claimed, IsInCacheDate takes over on the same day.
bool MonthCardActivityModel::IsInSignInDate() {
  if (!IsLive() || GetStorage()->PurchasedTime() < 1) return false;
  const int d = GetCurrentDay();
  const int n = GetTotalSignInRewardDays();
  return d < n || (d == n && GetStateByDay(n) != State::Claimed);
}

bool MonthCardActivityModel::IsInCacheDate() {
  if (!IsLive()) return false;
  auto s = GetStorage();
  // Giving up or taking the final reward ends the phase for good, as both flags are saved and
  // nothing here clears them.
  if (s->PurchasedTime() < 1 || s->GaveUpReissue() || s->ClaimedFinalReward()) return false;
  const int d = GetCurrentDay();
  const int n = GetTotalSignInRewardDays();
  return d > n || (d == n && GetStateByDay(n) != State::CanClaim);
}

// Days are counted from the local midnight before the purchase, not from its hour. Bought at 23:00
// and read at 01:00 the next night, 25 hours have passed since that midnight: 25 / 24 + 1 gives
// day 2. It is -1 when the activity is not live or the card is not bought.
int MonthCardActivityModel::GetCurrentDay() {
  if (!IsLive()) return -1;
  const int64_t bought = GetStorage()->PurchasedTime();
  if (bought <= 0) return -1;
  const int64_t days = (NowMs() - LocalMidnight(bought)) / kDayMs + 1;
  return static_cast<int>(std::clamp<int64_t>(days, INT32_MIN, INT32_MAX));
}

int MonthCardActivityModel::GetCurrentPurchaesdDay() { return IsInSignInDate() ? GetCurrentDay() : -1; }

int MonthCardActivityModel::GetTotalSignInRewardDays() {
  return static_cast<int>(Tables().MonthCardRewardConfigs().size());
}

int MonthCardActivityModel::GetSignedInDays() {
  int signedDays = 0;
  for (const auto& row : Tables().MonthCardRewardConfigs())
    if (GetStateByDay(row.Day()) == State::Claimed) ++signedDays;
  return signedDays;
}

MonthCardActivityModel::SignInState MonthCardActivityModel::GetStateByDay(int day) {
  if (day < 1) return State::None;
  bool signedIn = false;
  // Claimed is tested before the date, so a signed day does not turn into OverTime later. On day
  // 5, an unsigned day 3 is OverTime, day 5 CanClaim and day 8 NotYetTime; a future day past the
  // last reward row is None.
  if (GetStorage()->SignInState.TryGetValue(day, signedIn) && signedIn) return State::Claimed;
  const int today = GetCurrentDay();
  if (today > day) return State::OverTime;
  if (today == day) return State::CanClaim;
  return GetTotalSignInRewardDays() >= day ? State::NotYetTime : State::None;
}

// Re-signed days count as well, since they are marked in the same map as days signed on time.
bool MonthCardActivityModel::IsSignedInAllDays() { return GetSignedInDays() == GetTotalSignInRewardDays(); }

// True means only that the store was asked to start the purchase; the card is booked later, in
// OnPurchased.
bool MonthCardActivityModel::Purchase() {
  auto config = Tables().GetActivityConfig();
  if (!IsInPurchaseDate() || !config) return false;
  StoreUIModel::BIIAPExtra extra;
  extra.placement = BI::PLACEMENT_SIGNIN_CHALLENGE;
  StoreUIModel::Instance()->Purchase(config->ShopItemId(), &extra);
  return true;
}

bool MonthCardActivityModel::CanTakePurchase() { return IsInPurchaseDate(); }

void MonthCardActivityModel::OnPurchased(const Config::ShopConfig* /*shopConfig*/,
                                         const std::string& /*transactionID*/) {
  // Checked again because the state may have changed since Purchase. A second callback for a card
  // already bought stops here, so it cannot reset the purchase time and restart the day count.
  if (!IsInPurchaseDate()) {
    LogError("Month Card 不在购买期间, 本次购买无效");
    return;
  }
  // Must be set before the event and the window below, as every phase check reads it.
  GetStorage()->PurchasedTime = NowMs();
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<ActivityUpdateEvent>());
  MonthCardSignInController::Open();
  StoreUIModel::SendIAPBI(BI::MONETIZATION_EVENT_IAP_PURCHASE_SUCCESS, BI::PLACEMENT_SIGNIN_CHALLENGE,
                          BI::MONETIZATION_EVENT_REASON_IAP_NONE, BI::ITEM_DIAMOND, 0, "", "", "", "", "");
}

void MonthCardActivityModel::AddSignInReward(int day, const RMBI::ItemChangeReasonArgs& itemChangeReason) {
  for (const auto& row : Tables().MonthCardRewardConfigs()) {
    if (row.Day() != day) continue;
    // A zero or negative amount pays nothing; cast to unsigned, a negative one would become a huge
    // count. Only the first row of the day is used.
    if (row.RewardAmount() > 0)
      CommonUtils::AddRewardById(row.RewardType(), static_cast<uint32_t>(row.RewardAmount()), itemChangeReason,
                                 nullptr, true, GetWay::Free);
    return;
  }
}

bool MonthCardActivityModel::SignIn(int day) {
  if (!IsInSignInDate() || GetStateByDay(day) != State::CanClaim) return false;
  // Marked before the reward is added, so another call for this day sees Claimed and returns
  // false.
  GetStorage()->SignInState.Set(day, true);
  AddSignInReward(day, Reason(BI::ITEM_CHANGE_SIGNIN_CHALLENGE_SIGN, day));
  RMBI::SendGameEvent(BI::GAME_EVENT_SIGNIN_CHALLENGE_SIGN, std::to_string(day));
  return true;
}

// Prices go by how many re-signs were made, not by which day was missed: after 2 re-signs the next
// one costs what row 3 says.
int MonthCardActivityModel::GetCostByResignIn() {
  const MonthCardReissueConfig* row = ReissueRow(GetStorage()->ResignInTimes() + 1);
  return row ? row->Cost() : -1;
}

void MonthCardActivityModel::OpenPurchaseStore() {
  StoreUIModel::BIIAPExtra extra;
  extra.placement = BI::PLACEMENT_SIGNIN_CHALLENGE;
  StoreUIModel::Instance()->OpenStore(UIWindowType::PopupTip, StoreUIModel::StoreType::Purchase, &extra,
                                      StoreUIModel::Position::lobby, -1, BoostTypeEnum::E_None);
}

bool MonthCardActivityModel::ResignIn(int day) {
  if (GetStateByDay(day) != State::OverTime) return false;
  // Without a reissue row for the ordinal the cost is -1: the re-sign takes no diamonds.
  const int cost = GetCostByResignIn();
  DiamondModel* diamonds = DiamondModel::Instance();
  if (diamonds->DiamondNumber() < cost) {
    OpenPurchaseStore();
    return false;
  }
  const auto reason = Reason(BI::ITEM_CHANGE_SIGNIN_CHALLENGE_RESIGN, day);
  // Diamonds are taken before the record changes, so a failed charge leaves the day missed and the
  // re-sign count as it was.
  if (cost > 0 && !diamonds->CostDiamond(cost, reason, true)) return false;
  auto s = GetStorage();
  s->SignInState.Set(day, true);
  s->ResignInTimes = s->ResignInTimes() + 1;
  AddSignInReward(day, reason);
  RMBI::SendGameEvent(BI::GAME_EVENT_SIGNIN_CHALLENGE_RESIGN, std::to_string(day));
  return true;
}

int MonthCardActivityModel::GetResignInAllCost() {
  int sum = 0;
  int k = GetStorage()->ResignInTimes() + 1;
  for (const auto& row : Tables().MonthCardRewardConfigs()) {
    if (GetStateByDay(row.Day()) != State::OverTime) continue;
    // The ordinal moves on with each priced day. After 2 re-signs, 3 missed days add up rows 3, 4
    // and 5; if row 5 does not exist, the sum stops at rows 3 and 4.
    if (const MonthCardReissueConfig* price = ReissueRow(k)) {
      sum += price->Cost();
      ++k;
    }
  }
  return sum;
}

bool MonthCardActivityModel::ResignInAll() {
  const int cost = GetResignInAllCost();
  DiamondModel* diamonds = DiamondModel::Instance();
  if (diamonds->DiamondNumber() < cost) {
    OpenPurchaseStore();
    return false;
  }
  const int all = GetTotalSignInRewardDays() + 1;
  const auto reason = Reason(BI::ITEM_CHANGE_SIGNIN_CHALLENGE_RESIGN, all);
  if (cost > 0 && !diamonds->CostDiamond(cost, reason, true)) return false;
  // The days to re-sign are fixed before any is marked.
  std::vector<MonthCardRewardConfig> missed;
  for (const auto& row : Tables().MonthCardRewardConfigs())
    if (GetStateByDay(row.Day()) == State::OverTime) missed.push_back(row);
  auto s = GetStorage();
  // Amounts are merged by reward type for the one window shown at the end; the rewards themselves
  // are granted day by day.
  std::map<int, int> sums;
  for (const auto& row : missed) {
    s->SignInState.Set(row.Day(), true);
    s->ResignInTimes = s->ResignInTimes() + 1;
    sums[row.RewardType()] += row.RewardAmount();
    AddSignInReward(row.Day(), reason);
  }
  CommonGetRewardController::Open(sums);
  RMBI::SendGameEvent(BI::GAME_EVENT_SIGNIN_CHALLENGE_RESIGN, std::to_string(all));
  return true;
}

// Saving the flag makes IsInCacheDate false, which also rules out the final reward.
void MonthCardActivityModel::GiveUpAllResign() {
  if (!IsInCacheDate()) return;
  GetStorage()->GaveUpReissue = true;
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<ActivityUpdateEvent>());
}

bool MonthCardActivityModel::IsCanClaimFinalReward() {
  return IsInCacheDate() && IsSignedInAllDays() && !GetStorage()->ClaimedFinalReward();
}

bool MonthCardActivityModel::ClaimFinalReward() {
  if (!IsCanClaimFinalReward()) return false;
  auto config = Tables().GetActivityConfig();
  if (!config) return false;
  // Set before granting: it ends the closing phase, so a second call fails the check above.
  GetStorage()->ClaimedFinalReward = true;
  const int all = GetTotalSignInRewardDays() + 1;
  if (config->FinalRewardAmount() > 0)
    CommonUtils::AddRewardById(config->FinalRewardType(), static_cast<uint32_t>(config->FinalRewardAmount()),
                               Reason(BI::ITEM_CHANGE_SIGNIN_CHALLENGE_SIGN, all), nullptr, false, GetWay::Free);
  if (auto* gift = MonthCardSignInGiftRewardController::Open())
    gift->Init({{config->FinalRewardType(), config->FinalRewardAmount()}});
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<ActivityUpdateEvent>());
  RMBI::SendGameEvent(BI::GAME_EVENT_SIGNIN_CHALLENGE_SIGN, std::to_string(all));
  return true;
}

int64_t MonthCardActivityModel::GetLeftTimeInPurchase() {
  return IsInPurchaseDate() ? static_cast<int64_t>(GetActivityLeftTime()) : 0;
}

int64_t MonthCardActivityModel::GetLeftTimeInReward() {
  const int64_t now = NowMs();
  // During sign-in this is the time to the next local midnight, when the day changes: 3 hours at
  // 21:00. In the closing phase it is the time left of the activity's reward stage.
  if (IsInSignInDate()) return LocalMidnight(now) + kDayMs - now;
  if (IsInCacheDate()) return static_cast<int64_t>(GetActivityRewardLeftTime());
  return 0;
}

// None as the argument means every day, not the days in that state. The map is empty outside the
// three phases, so also after giving up or taking the final reward.
std::map<int, int> MonthCardActivityModel::GetAllRewardsByState(SignInState state) {
  std::map<int, int> sums;
  if (!IsInPurchaseDate() && !IsInSignInDate() && !IsInCacheDate()) return sums;
  for (const auto& row : Tables().MonthCardRewardConfigs())
    if (state == State::None || GetStateByDay(row.Day()) == state) sums[row.RewardType()] += row.RewardAmount();
  return sums;
}

bool MonthCardActivityModel::TryPopMonthCardBuy() {
  // The flag is set only when the window is opened, so a call refused because of the phase does
  // not use up the one popup.
  if (_popMonthCardBuy || !IsInPurchaseDate()) return false;
  _popMonthCardBuy = true;
  MonthCardBuyController::Open();
  return true;
}

bool MonthCardActivityModel::TryPopMonthCardSignIn() {
  if (_popMonthCardSignIn || !IsInSignInDate() || GetStateByDay(GetCurrentDay()) != State::CanClaim) return false;
  _popMonthCardSignIn = true;
  MonthCardSignInController::Open();
  return true;
}

int MonthCardActivityModel::PushNotifications(int startId, const std::string& title, const std::string& msg) {
  if (!IsInSignInDate()) return startId;
  const int d = GetCurrentDay();
  const int n = GetTotalSignInRewardDays();
  if (d >= n) return startId;
  const int64_t now = NowMs();
  const int64_t midnight = LocalMidnight(now);
  // One reminder for each remaining day, at its local midnight. On day 3 of 5 with startId 100,
  // ids 100 and 101 are sent for days 4 and 5, and 102 is returned as the next free id. At 21:00
  // the first delay is 3 hours, the second 27.
  for (int k = 1; k <= n - d; ++k) {
    Adaptra::MobileNotificationManager::SendNotification(startId + k - 1, midnight + k * kDayMs - now, title, msg,
                                                         Adaptra::Color32{255, 68, 68, 255}, "", "", false,
                                                         "default", false);
  }
  return startId + n - d;
}

void MonthCardActivityModel::PreloadActivityAtlas() {
  if (IsLive()) CorvaneKit::Asset::ResourcesManager::Instance()->LoadSpriteAtlas(kAtlas);
}

}  // namespace Corvane
