/*
 * Derives the card's state from two stored values, the purchase time and the list of claimed days,
 * set against the server clock and the number of reward rows. A purchase goes out through Purchase
 * and comes back through OnPurchaseSuccess, which stamps the time; from then on GetCurrentDay
 * advances with the clock. Receive checks a day against it, marks the day and hands out its row.
 * Stored values are reached through GetStorageActivityData, so the windows can ask again each
 * second and keep no copy.
 */
#include "activity/monthcard/WeeklyDiamondsActivityModel.h"

#include <algorithm>
#include <map>

#include "activity/ActivityModel.h"
#include "activity/monthcard/CardRecord.h"
#include "activity/monthcard/MonthCardConfig.h"
#include "activity/monthcard/WeeklyDiamondsWindows.h"
#include "analytics/RMBI.h"
#include "config/CommonUtilsTime.h"
#include "config/LocalizationManager.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/store/StoreUIModel.h"
#include "ui/CommonGetRewardController.h"
#include "ui/NoticeController.h"

namespace Corvane {

namespace {

using BI = RMBI::BiEventRM9;

WeeklyDiamondsConfigManager& Tables() { return WeeklyDiamondsConfigManager::Instance(); }

void SendOps(const std::string& eventId, bool isAuto, BI::OpsEventAction action, const std::string& data1) {
  BI::OpsEvent ops;
  ops.set_event_id(eventId);
  ops.set_is_auto(isAuto);
  ops.set_event_type(BI::OPS_EVENT_TYPE_WEEKLY_DIAMONDS);
  ops.set_event_action(action);
  ops.set_data1(data1);
  RMBI::SendEvent(ops);
}

}  // namespace

std::shared_ptr<WeeklyDiamondsActivityModel::Storage> WeeklyDiamondsActivityModel::GetStorageActivityData() {
  return CardRecord(*this, _unsaved);
}

bool WeeklyDiamondsActivityModel::IsActivityOpened() {
  if (!ActivityEntity::IsActivityOpened(false) && !ActivityEntity::IsActivityInReward()) return false;
  auto config = Tables().GetWeeklyDiamondsConfig();
  if (!config) return false;
  if (!ActivityModel::Instance()->CheckOpenType(config->OpenType(), config->OpenTypeParam(),
                                                "WeeklyDiamonds open condition " + std::to_string(config->Id()),
                                                true))
    return false;
  const int64_t now = NowMs();
  // Before the purchase EndTime closes the card. After it EndTime no longer counts: the card
  // closes at ReceiveEndTime, or once the last day is claimed, since no later day is left.
  if (!BoughtState()) return now < static_cast<int64_t>(EndTime);
  return now < ReceiveEndTime() && !ReceiveState(GetTotalDays());
}

bool WeeklyDiamondsActivityModel::BoughtState() { return GetStorageActivityData()->BoughtTime() > 0; }

int64_t WeeklyDiamondsActivityModel::BoughtTime() { return GetStorageActivityData()->BoughtTime(); }

int WeeklyDiamondsActivityModel::GetTotalDays() { return static_cast<int>(Tables().WeeklyDiamondsRewardsConfigs.size()); }

int WeeklyDiamondsActivityModel::GetCurrentDay() {
  const int64_t bought = BoughtTime();
  if (bought < 1) return 0;
  // Integer division makes a day a full 24 h from the purchase, not a calendar day: bought at
  // 10:00, the next morning at 09:59 is 0 + 1 = day 1, and 10:00 is day 2. The result is not
  // capped at GetTotalDays, so Receive tests that itself.
  const int64_t days = (NowMs() - bought) / kDayMs + 1;
  return static_cast<int>(std::clamp<int64_t>(days, INT32_MIN, INT32_MAX));
}

bool WeeklyDiamondsActivityModel::ReceiveState(int day) { return GetStorageActivityData()->ClaimedDay.Contains(day); }

int64_t WeeklyDiamondsActivityModel::ReceiveEndTime() {
  const int64_t bought = BoughtTime();
  // With 7 rows and a purchase at 1,000,500 ms this is 1,000,000 + 604,800,000 - 1,000 =
  // 605,799,000. It means nothing without a purchase, so callers test BoughtState first.
  return bought / 1000 * 1000 + GetTotalDays() * kDayMs - 1000;
}

int64_t WeeklyDiamondsActivityModel::GetLeftTimeStringToClaim() {
  // 23 h into a day 3,600,000 ms remain, which gives 3,598,900. In the last 1.1 s the floor makes
  // it 0.
  return std::max<int64_t>(BoughtTime() + GetCurrentDay() * kDayMs - NowMs() - 1100, 0);
}

std::string WeeklyDiamondsActivityModel::GetActivityLeftTimeString() {
  const int64_t now = NowMs();
  const int64_t left = BoughtState() ? ReceiveEndTime() - now : static_cast<int64_t>(EndTime) - now;
  return CommonUtils::FormatLongToTimeStr(std::max<int64_t>(left, 0), false);
}

bool WeeklyDiamondsActivityModel::CheckActivityNoticePop() {
  // Poped is a plain member outside the stored record, so it holds the popup back only for the
  // life of this object.
  if (!IsActivityOpened() || Poped) return false;
  if (BoughtState() && ReceiveState(GetCurrentDay())) return false;
  Poped = true;
  WeeklyDiamondsUIController::Open();
  SendOps(ActivityId, true, BI::OPS_EVENT_ACTION_POP_EVENT_PROMOTION, "lobby");
  return true;
}

void WeeklyDiamondsActivityModel::Purchase(int shopItemId) {
  StoreUIModel::BIIAPExtra extra;
  extra.placement = BI::PLACEMENT_WEEKLY_DIAMONDS;
  extra.data1 = std::to_string(std::max<int64_t>(static_cast<int64_t>(EndTime) - NowMs(), 0));
  StoreUIModel::Instance()->Purchase(shopItemId, &extra);
}

void WeeklyDiamondsActivityModel::OnPurchaseSuccess() {
  // A purchase delivered again starts the days anew; the claimed days stay.
  GetStorageActivityData()->BoughtTime = NowMs();
  NoticeUIData notice;
  notice.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_Weekly_Bundle_Purchased_Tips");
  notice.HasCloseButton = false;
  // The window is looked up when OK is pressed, not captured, because it may have been closed
  // while the notice was up.
  notice.OKCallback = [] {
    if (WeeklyDiamondsUIController* window = WeeklyDiamondsUIController::Get()) window->Refresh();
  };
  NoticeController::OpenCommonConfirmWindow(std::move(notice));
}

bool WeeklyDiamondsActivityModel::Receive(int day) {
  if (ReceiveState(day)) return false;
  // Only a bought card's days up to today can be claimed.
  if (!BoughtState() || day < 1 || day > GetCurrentDay() || day > GetTotalDays()) {
    LogError("day {0} cannot be claimed (bought {1}, today {2})", day, BoughtState(), GetCurrentDay());
    return false;
  }
  SendOps(ActivityId, false, BI::OPS_EVENT_ACTION_LEVEL_WEEKLY_DIAMONDS, std::to_string(day));
  // Marked before the items are handed out, so a second call for the same day stops at the first
  // test.
  SycReceiveState(day);
  const std::optional<WeeklyDiamondsRewardsConfig> row = Tables().GetWeeklyDiamondsRewardsConfig(day);
  if (!row) {
    LogError("day {0} has no rewards row; it is marked claimed and grants nothing", day);
    return false;
  }
  std::map<int32_t, int32_t> shown;
  const std::vector<int>& ids = row->rewardItemList();
  const std::vector<int>& counts = row->rewardItemCountList();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // An item without a count gets 0: ids {1, 2} with counts {5} grant 5 of item 1, while item 2
    // is listed with 0 and not granted.
    const int amount = i < counts.size() ? counts[i] : 0;
    RMBI::ItemChangeReasonArgs args(BI::ITEM_CHANGE_REASON_WEEKLY_DIAMOND_REWARD);
    args.data1 = std::to_string(day);
    if (amount > 0)
      CommonUtils::AddRewardById(ids[i], static_cast<uint32_t>(amount), args, nullptr, false, GetWay::Paid);
    shown[ids[i]] = amount;
  }
  CommonGetRewardController::Open(shown);
  return true;
}

void WeeklyDiamondsActivityModel::SycBought(int64_t time) { GetStorageActivityData()->BoughtTime = time; }

void WeeklyDiamondsActivityModel::SycReceiveState(int day) {
  auto s = GetStorageActivityData();
  if (!s->ClaimedDay.Contains(day)) s->ClaimedDay.Add(day);
}

void WeeklyDiamondsActivityModel::ClearReceiveState() { GetStorageActivityData()->ClaimedDay.Clear(); }

#ifndef NDEBUG
void WeeklyDiamondsActivityModel::Debug_ClearStorage() {
  SycBought(0);
  ClearReceiveState();
}

// Moving the purchase back 24 h raises the current day by one and keeps the claims. On an unbought
// card the time turns negative, which still counts as not bought.
void WeeklyDiamondsActivityModel::Debug_LastDay() { SycBought(BoughtTime() - kDayMs); }

void WeeklyDiamondsActivityModel::Debug_Buy() {
  if (!BoughtState()) OnPurchaseSuccess();
}
#endif

}  // namespace Corvane
