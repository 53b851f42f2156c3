/*
 * Runs a personal star round over one saved record. Update calls UpdateActivityState about once a
 * second outside the Game scene; that clears a finished round and starts the next once LevelPassed
 * is set. AddStars and CheckClaimReward move the round forward, and the Claimed flag turns it from
 * the star phase to the scratch cards, which Cards() plays over the same record. Queries go
 * through ReadRecord and writes through GetStorageActivityData. Round times are server
 * milliseconds, while the notice cooldown and the 04:00 reset come from the device clock.
 */
#include "activity/rush/LevelRushModel.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <utility>

#include "account/mail/MailModel.h"
#include "activity/rush/LevelRushWindows.h"
#include "activity/rush/RushCardWindows.h"
#include "app/CommonUtilsCollections.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/SceneFsm.h"
#include "analytics/RMBI.h"
#include "assets/AssetConfigController.h"
#include "config/CommonUtilsLevels.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/MapConfig.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "net/APIManager.h"
#include "protocol/others.proto.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/CommonGetRewardController.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"
#include "world/LevelModel.h"
#include "world/map/RestaurantUtils.h"

namespace Corvane {
namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using BI = CorvaneKit::Network::API::Protocol::BiEventRM9;

// An empty function means no test clock is set, and Now() then falls through to the server time.
std::function<uint64_t()>& Clock() {
  static std::function<uint64_t()> clock;
  return clock;
}

// TryPopLevelRushMain holds the main window back until this guide step is finished.
constexpr int kGuideStep = 610001;

bool& SwitchOpenForTests() {
  static bool open = false;
  return open;
}

}  // namespace

void LevelRushModel::SetClockForTests(std::function<uint64_t()> clock) { Clock() = std::move(clock); }
void LevelRushModel::SetSwitchOpenForTests(bool open) { SwitchOpenForTests() = open; }

// Closed in this build: the stored minimum-version answer is not read.
bool LevelRushModel::IsClosedFromServer() const { return !SwitchOpenForTests(); }

// The result is unsigned, so callers cast a difference of two times to int64_t before comparing
// it; a start time ahead of now then reads as a small negative number, not a huge positive one.
uint64_t LevelRushModel::Now() {
  if (Clock()) return Clock()();
  return CorvaneKit::Network::API::APIManager::Instance()->GetServerTime();
}

// Read by the loading step's configuration load.
RushConfig::LevelRushConfigManager& LevelRushModel::Tables() { return *RushConfig::LevelRushConfigManager::Instance(); }

LevelRushModel::Record& LevelRushModel::GetStorageActivityData() {
  return StorageManager::Instance()->GetStorage<StorageCook>().LevelRushData.Get();
}

// With no storage loaded, queries get one shared default record instead of null, so callers need
// no check. Writers must take GetStorageActivityData instead.
const LevelRushModel::Record& LevelRushModel::ReadRecord() const {
  static const Record blank;
  const StorageCook* cook = StorageManager::LoadedStorage<StorageCook>();
  return cook ? cook->LevelRushData.Get() : blank;
}

// ---- round ----

const Config::LevelRush::MainConfig* LevelRushModel::GetActiveLevelRushConfig() const {
  // An id below 1 means that no round is held. UpdateActivityState also relies on null for a held
  // id whose row is gone from the table, and clears such a round.
  const int id = ReadRecord().LevelRushConfigId.Get();
  return id < 1 ? nullptr : RushConfig::FindById(Tables().MainConfigList, id);
}

bool LevelRushModel::IsActivityOpened() {
  const Record& r = ReadRecord();
  const auto* cfg = GetActiveLevelRushConfig();
  if (!cfg) {
    engine::Debug::Log("LevelRush 没有激活合适的配置");
    return false;
  }
  // Claimed is tested before the switch and the time limit, so a won round stays open until its
  // cards end, even when its time is up or the switch is closed.
  if (r.Claimed.Get()) return !IsCardsEnd();
  if (IsClosedFromServer()) {
    engine::Debug::Log("LevelRush 被服务器关闭");
    return false;
  }
  // A round is still open at exactly its limit: with a limit of 600000 ms it is open at 600000 and
  // over at 600001. TryPopFailed tests the exact opposite, so the two never both hold for one
  // moment.
  if (static_cast<int64_t>(Now() - r.LevelRushActiveTime.Get()) > cfg->TimeLimitMs()) {
    engine::Debug::Log("LevelRush 当前轮次已经超时");
    return false;
  }
  engine::Debug::Log("LevelRush 处于激活状态");
  return true;
}

int LevelRushModel::GetStars() const { return ReadRecord().Stars.Get(); }

// Gives 0 without a start time or a config row, and never goes negative. A round begun at 1000000
// with a limit of 600000 has 100000 ms left when Now() is 1500000.
int64_t LevelRushModel::GetLevelRushLeftTime() const {
  const Record& r = ReadRecord();
  const auto* cfg = GetActiveLevelRushConfig();
  if (r.LevelRushActiveTime.Get() == 0 || !cfg) return 0;
  const int64_t left = static_cast<int64_t>(r.LevelRushActiveTime.Get()) + cfg->TimeLimitMs() -
                       static_cast<int64_t>(Now());
  return left < 0 ? 0 : left;
}

std::string LevelRushModel::GetLevelRushLeftTimeString() const {
  return CommonUtils::FormatLongToTimeStr(GetLevelRushLeftTime(), false);
}

// Stars are dropped when no round is held. The target is not looked at here; CheckClaimReward does
// that, so the count may pass it. The event goes out after the write and so carries the new total.
void LevelRushModel::AddStars(int stars) {
  Record& r = GetStorageActivityData();
  if (r.LevelRushConfigId.Get() < 1) return;
  r.Stars.Set(r.Stars.Get() + stars);
  SendBI(BI::OPS_EVENT_ACTION_LEVEL_RUSH_PROGRESS, std::to_string(r.Stars.Get()),
         std::to_string(GetLevelRushLeftTime()), false);
}

// Wins the round once its stars reach the target. A false return means nothing was granted and
// closedRewardAction was not taken, so the caller has to go on by itself. Both lists are filled
// together, one entry per granted reward, because the reward window pairs them by position and
// refuses lists of different lengths.
bool LevelRushModel::CheckClaimReward(std::function<void()> closedRewardAction) {
  const Record& read = ReadRecord();
  const auto* cfg = GetActiveLevelRushConfig();
  if (!cfg || read.Stars.Get() < cfg->StarTarget || read.Claimed.Get()) return false;
  std::vector<int> indexes, nums;
  RMBI::ItemChangeReasonArgs reason(BI::ITEM_CHANGE_REASON_LEVEL_RUSH);
  for (const auto& [id, amount] : GetRewards(*cfg)) {
    if (amount <= 0) continue;
    CommonUtils::AddRewardById(id, static_cast<uint32_t>(amount), reason, nullptr, true, GetWay::Free);
    indexes.push_back(MailModel::ParseRewardId(id));
    nums.push_back(amount);
  }
  // This write ends the star phase: from here IsCardsActived can hold and a second call returns
  // false. It comes before the window opens, so code run from the window already sees a claimed
  // round.
  GetStorageActivityData().Claimed.Set(true);
  LevelRushRewardController::Open(std::move(closedRewardAction), std::move(indexes), std::move(nums));
  return true;
}

bool LevelRushModel::TryPopFailed() {
  const Record& r = ReadRecord();
  const auto* cfg = GetActiveLevelRushConfig();
  if (!cfg || r.Claimed.Get() || r.PopedFailed.Get()) return false;
  if (static_cast<int64_t>(Now() - r.LevelRushActiveTime.Get()) <= cfg->TimeLimitMs()) return false;
  // Set before the window opens, so a round shows its failure once. The flag is cleared by a reset
  // or by the start of the next round.
  GetStorageActivityData().PopedFailed.Set(true);
  LevelRushFailedController::Open();
  return true;
}

// IsActivityOpened stays true through the card phase, so that phase has to be ruled out
// separately; a level won then earns no star.
bool LevelRushModel::IsLevelCounted(int levelId) {
  return IsActivityOpened() && !IsCardsActived() && !CommonUtils::IsReunlockLevel(levelId);
}

void LevelRushModel::RequestFromServer() {
  namespace P = CorvaneKit::Network::API::Protocol;
  P::CGetConfig request;
  request.set_route("levelRushOpenMinVersionCode");
  CorvaneKit::Network::API::APIManager::Instance()->Send<P::CGetConfig, P::SGetConfig>(
      request,
      [](const P::SGetConfig& reply) {
        const std::string& json = reply.config().json();
        engine::Debug::Log("Get level rush levelRushOpenMinVersionCode " + json + " success");
        LevelRushModel::Instance()->ApplyMinVersionReply(json);
      },
      [](auto, const std::string&, const P::SGetConfig*) {});  // an error reply changes nothing
}

// Parsing runs with exceptions off, so broken text becomes a discarded value and fails the object
// test below. An object without the "android" key counts as read and leaves the stored flag as it
// was. With a VersionCode of 120 and a reply of {"android":130}, 120 < 130 stores true.
bool LevelRushModel::ApplyMinVersionReply(const std::string& json) {
  const nlohmann::json config = nlohmann::json::parse(json, nullptr, false);
  if (!config.is_object()) {
    engine::Debug::LogWarning("LevelRushModel: the minimum-version reply is not a JSON object; ignored");
    return false;
  }
  auto it = config.find("android");
  if (it == config.end()) return true;
  if (!it->is_number_integer()) {
    engine::Debug::LogWarning("LevelRushModel: the minimum version is not an integer; ignored");
    return false;
  }
  const int64_t version = CommonUtils::Parse<int64_t>(CorvaneKit::Asset::AssetConfigController::Instance()->VersionCode);
  UpdateCloseFromServer(version < it->get<int64_t>());
  return true;
}

void LevelRushModel::UpdateCloseFromServer(bool close) { GetStorageActivityData().CloseFromServer.Set(close); }

// When the reward cannot be claimed, this returns without running action. An empty table still
// uses up the claim and opens the window with no rewards.
void LevelRushModel::ClaimPassLevelReward(std::function<void()> action) {
  if (!IsCanClaimPassLevelReward()) return;
  // Written before anything is granted, so a call that comes in during the grants is turned away
  // by the check above.
  GetStorageActivityData().ClaimedPassLevelReward.Set(true);
  CommonGetRewardController::RewardDic rewards;
  const auto& rows = Tables().PassLevelRewardList;
  if (!rows.empty()) {
    const auto& row = rows.front();
    RMBI::ItemChangeReasonArgs reason(BI::ITEM_CHANGE_REASON_LEVEL_RUSH_NOTICE);
    for (size_t i = 0; i < row.RewardId.size(); ++i) {
      const int amount = i < row.RewardCount.size() ? row.RewardCount[i] : 0;
      if (amount <= 0) continue;  // a row short of counts grants nothing at that position
      CommonUtils::AddRewardById(row.RewardId[i], static_cast<uint32_t>(amount), reason, nullptr, false,
                                 GetWay::Free);
      // An id listed twice in the row is granted twice and summed in the window: counts of 2 and 3
      // show as 5.
      rewards[row.RewardId[i]] += amount;
    }
  }
  CommonGetRewardController::Open(rewards, std::move(action));
}

bool LevelRushModel::IsCanClaimPassLevelReward() {
  return IsActivityOpened() && !ReadRecord().ClaimedPassLevelReward.Get();
}

// A gift waiting to be claimed wins over the cooldown and everything below it. Otherwise the
// notice is a promotion, for a player who holds no round, has not set LevelPassed and has enough
// levels left. The lobby button passes false, so the cooldown does not hide it.
bool LevelRushModel::ShouldNotice(bool checkCoolDown) {
  if (IsCanClaimPassLevelReward()) return true;
  if (checkCoolDown && engine::Preferences::HasKey(kNoticePref)) {
    // Device ms in 64 bits: a 32-bit float cannot tell a day apart.
    const int64_t last = CommonUtils::Parse<int64_t>(engine::Preferences::GetString(kNoticePref));
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch()).count();
    // A notice shown 23 hours ago gives 82800000, which is below 86400000, so it is held back; at
    // a full day it may show again.
    if (now - last < kDayMs) return false;
  }
  if (ReadRecord().LevelRushConfigId.Get() > 0 || LevelPassed || IsClosedFromServer()) return false;
  return IsUnlockByLevel();
}

bool LevelRushModel::TryPopNotice() {
  if (!ShouldNotice(true)) return false;
  const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch()).count();
  // Stored only on this automatic path. A notice opened from the lobby button does not start the
  // cooldown.
  engine::Preferences::SetString(kNoticePref, std::to_string(now));
  LevelRushNoticeController::Open();
  SendBI(BI::OPS_EVENT_ACTION_POP_EVENT_PROMOTION, "lobby", "", true);
  return true;
}

bool LevelRushModel::TryPopLevelRushMain() {
  // An open round alone is not enough: the window pops up by itself only in the card phase, and
  // not before the guide step is done.
  if (!IsActivityOpened() || !IsCardsActived() || !LevelUiServices::Guides().IsWorldGuideFinished(kGuideStep))
    return false;
  LevelRushMainController::Open();
  return true;
}

// For a start on Monday 10:00, today's 04:00 on Monday lies before it and moves to Tuesday 04:00.
// Asked on Thursday, the gap is 66 hours, and 66 % 24 = 18 hours after the start is again Tuesday
// 04:00. With no start time the result is today's boundary.
int64_t LevelRushModel::NextResetAfter(uint64_t activeTime, int64_t today) {
  const auto a = static_cast<int64_t>(activeTime);
  int64_t t = today;
  if (a != 0 && t < a) t += kDayMs;
  if (a != 0 && t - a > kDayMs) return a + ((t - a) % kDayMs);
  return t;
}

int64_t LevelRushModel::TodayFourAm() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  local.tm_hour = 4;
  local.tm_min = 0;
  local.tm_sec = 0;
  // A negative value makes mktime work out itself whether daylight saving time applies at 04:00,
  // which may differ from the current hour on a changeover day.
  local.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&local)) * 1000;
}

int64_t LevelRushModel::GetNextResetTimeStamp() const {
  return NextResetAfter(ReadRecord().LevelRushActiveTime.Get(), TodayFourAm());
}

// Round is left out on purpose of numbering: it goes on counting across resets, and the analytics
// events send it. LevelPassed is not touched either; UpdateActivityState clears it after this
// call.
void LevelRushModel::ResetActivityProgress() {
  Record& r = GetStorageActivityData();
  r.LevelRushConfigId.Set(0);
  r.LevelRushActiveTime.Set(0);
  r.Stars.Set(0);
  r.Claimed.Set(false);
  r.PopedFailed.Set(false);
  r.Rewards.Clear();
  r.ClaimedPassLevelReward.Set(false);
  Cards().GenerateCards(false);
}

// Clears first, then starts. A round whose config row is gone is cleared at once. Any other waits
// until the 04:00 boundary has passed, must be claimed or out of time, and must have no cards in
// play.
void LevelRushModel::UpdateActivityState() {
  const Record& r = ReadRecord();
  if (r.LevelRushConfigId.Get() > 0) {
    const auto* cfg = GetActiveLevelRushConfig();
    const bool runOut =
        cfg && static_cast<int64_t>(Now() - r.LevelRushActiveTime.Get()) >= cfg->TimeLimitMs();
    if (!cfg || (GetNextResetTimeStamp() < static_cast<int64_t>(Now()) && (r.Claimed.Get() || runOut) &&
                 !IsCardsActived())) {
      ResetActivityProgress();
      // Without this the start below could follow in the same call; a new round has to wait until
      // LevelPassed is set again.
      LevelPassed = false;
    }
  }
  if (ReadRecord().LevelRushConfigId.Get() > 0 || !LevelPassed || IsClosedFromServer()) return;
  // No group or no round for it: tried again at the next check, a second later.
  const auto* cfg = GroupMainConfig();
  if (!cfg) return;
  // A count equal to the target is enough to start, while IsUnlockByLevel wants one more. With a
  // target of 10 and 10 unpassed levels a round starts, but the promotion does not show.
  if (GetUserCanGetStars() < cfg->StarTarget) {
    m_Tick = kRetryTick;
    return;
  }
  Record& w = GetStorageActivityData();
  w.Rewards.Clear();
  w.LevelRushConfigId.Set(cfg->Id);
  w.LevelRushActiveTime.Set(Now());
  w.Stars.Set(0);
  w.Claimed.Set(false);
  w.PopedFailed.Set(false);
  w.Round.Set(w.Round.Get() + 1);
  // Sent after the whole record is written, so listeners read the new round complete.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<ActivityUpdateEvent>());
}

const Config::LevelRush::UserGroup* LevelRushModel::GetLevelRushUserGroupConfig(int64_t userValue,
                                                                                int userCurrentLevel) const {
  return PickUserGroup(Tables().UserGroupList, userValue, userCurrentLevel);
}

const Config::LevelRush::MainConfig* LevelRushModel::GroupMainConfig() const {
  const int maxLevel = ClientMgr::Instance()->MaxLevel();
  const int next = CommonUtils::GetNextOneStarLevel(maxLevel);
  // When there is no next one-star level (-1), the highest level reached stands in for it in the
  // group's level range.
  const auto* group = GetLevelRushUserGroupConfig(GetUserValue(), next == -1 ? maxLevel : next);
  if (!group) return nullptr;
  for (const auto& row : Tables().MainConfigList)
    if (row.UserGroupId == group->Id) return &row;
  return nullptr;
}

bool LevelRushModel::IsUnlockByLevel() const {
  const auto* cfg = GroupMainConfig();
  return cfg && GetUserCanGetStars() > cfg->StarTarget;
}

std::map<int, int> LevelRushModel::GetRewards(const Config::LevelRush::MainConfig&) const { return {}; }

const Config::LevelRush::UserGroup* LevelRushModel::PickUserGroup(
    const std::vector<Config::LevelRush::UserGroup>& groups, int64_t value, int level) {
  // A negative bound is open. Lower bounds are inclusive and upper ones exclusive, so a bank range
  // of 100 to 200 takes 100 and 199 but not 200, and neighbouring ranges do not overlap.
  auto matches = [&](const Config::LevelRush::UserGroup& g) {
    return (g.MinBank < 0 || value >= g.MinBank) && (g.MaxBank < 0 || value < g.MaxBank) &&
           (g.MinLevel < 0 || level >= g.MinLevel) && (g.MaxLevel < 0 || level < g.MaxLevel);
  };
  for (size_t i = 1; i < groups.size(); ++i)
    if (matches(groups[i])) return &groups[i];
  // The result points into the caller's vector and is valid only as long as that vector is not
  // changed.
  return !groups.empty() && matches(groups.front()) ? &groups.front() : nullptr;
}

// Adds the worth of the held boosts to the diamonds: 50 diamonds and 3 boosts valued 20 each give
// 110. A boost without a value row adds nothing, and with several rows only the first counts.
int64_t LevelRushModel::GetUserValue() const {
  int64_t value = DiamondModel::Instance()->DiamondNumber();
  const auto& boosts = GameConfigManager::Instance()->BoostConfigs;
  if (!boosts) return value;
  for (const auto& row : *boosts) {
    if (!row) continue;
    for (const auto& bv : Tables().BoostValueList)
      if (bv.BoostId == row->Id()) {
        value += static_cast<int64_t>(StoreUIModel::Instance()->BoostCount(row->Id())) * bv.Value;
        break;
      }
  }
  return value;
}

// Counts the unpassed levels over the map sets, since each can still bring one star. Null sets and
// rows are skipped.
int LevelRushModel::GetUserCanGetStars() const {
  int n = 0;
  for (const auto& set : MapConfigManager::Instance()->MapConfigSets()) {
    if (!set || !set->CopyConfigs) continue;
    for (const auto& row : *set->CopyConfigs)
      if (row && !CommonUtils::IsPassedLevel(row->LevelId())) ++n;
  }
  return n;
}

void LevelRushModel::GotoPlay() {
  // Reunlock levels are filtered out here just as IsLevelCounted refuses them, so the player is
  // not sent to a level that earns no star.
  RestaurantUtils::FindLevelNewest([](const LevelModel& level) { return level.LevelState != LevelState::Reunlock; });
  SendBI(BI::OPS_EVENT_ACTION_PLAY, "", "", false);
}

void LevelRushModel::Update() {
  m_Tick += engine::Time::DeltaTime();
  if (m_Tick <= 1.0f) return;
  SceneFsm* fsm = SceneFsm::mInstance.Get();
  // The tick is not reset here, so the check runs on the first frame after the Game scene is left.
  if (fsm && fsm->GetCurrSceneType() == SceneType::Game) return;
  // Must come before UpdateActivityState, which may set the tick to kRetryTick; resetting it
  // afterwards would wipe out the long wait.
  m_Tick = 0;
  UpdateActivityState();
}

// ---- cards ----

bool LevelRushModel::IsCardsEnd() const {
  // Two ways to end: the player gave up, or both the reward flag and the paid flag are set. One of
  // those two alone keeps the cards going.
  const Record& r = ReadRecord();
  return r.GiveUpCards.Get() || (r.ClaimedCardsReward.Get() && r.PaidCards.Get());
}

bool LevelRushModel::IsCardsActived() const { return ReadRecord().Claimed.Get() && !IsCardsEnd(); }

bool LevelRushModel::IsPaidCard() const { return ReadRecord().IsCardsForPaid.Get(); }

void LevelRushModel::EnsureCardsDealt() {
  if (IsCardsActived() && ReadRecord().CardsInfo.Count() == 0) Cards().EnsureDealt();
}

// Refills the one owner_ member on every call, so the table pointers and the round are current.
// All callers share that object. An empty card table gives a null pointer.
const RushCardOwner& LevelRushModel::CardOwner() {
  auto& t = Tables();
  owner_.kind = RushKind::Level;
  owner_.cardInfo = &t.CardInfoList;
  owner_.normal = t.NormalCardList.empty() ? nullptr : &t.NormalCardList.front();
  owner_.extra = t.ExtraCardList.empty() ? nullptr : &t.ExtraCardList.front();
  owner_.openCardEventType = BI::OPS_EVENT_TYPE_LEVEL_RUSH_SCRATCH_CARD;
  owner_.cardEventId = "LevelRush";
  owner_.cardEventType = BI::OPS_EVENT_TYPE_LEVEL_RUSH_SCRATCH_CARD;
  // A negative round would turn into a huge number in the unsigned cast, so it is raised to 0
  // first.
  owner_.cardEventRound = static_cast<uint32_t>(std::max(0, ReadRecord().Round.Get()));
  owner_.onPaidWin = nullptr;  // the paid win's flag ends the cards
  owner_.onGiveUp = nullptr;
  owner_.openReward = [](const RushCardPayout& payout, std::function<void()> onClose) {
    LevelRushScratchCardRewardController::Open(payout, std::move(onClose));
  };
  return owner_;
}

RushCards<LevelRushModel::Record> LevelRushModel::Cards() {
  return RushCards<Record>(GetStorageActivityData(), CardOwner());
}

void LevelRushModel::Purchase() {
  const auto& extra = Tables().ExtraCardList;
  if (extra.empty()) return;
  BIIAPExtra bi;
  bi.placement = BI::PLACEMENT_SCRATCH_CARD;
  StoreUIModel::Instance()->Purchase(extra.front().ShopId, &bi);
}

bool LevelRushModel::OnPurchase(const BIIAPExtra* extra) {
  // Outside the card phase the second test is not reached, so Cards() is not built and the stored
  // record is not opened for writing.
  if (!IsCardsActived() || !Cards().OnPurchase()) return false;
  if (extra)
    StoreUIModel::SendIAPBI(BI::MONETIZATION_EVENT_IAP_PURCHASE_SUCCESS, extra->placement,
                            BI::MONETIZATION_EVENT_REASON_IAP_NONE, BI::ITEM_DIAMOND, 1, extra->productId,
                            extra->transactionId, extra->data1, extra->data2, "");
  return true;
}

// Round and config id are read from the record at the time of the call, so events about a change
// have to be sent after the write.
void LevelRushModel::SendBI(int action, const std::string& data2, const std::string& data3, bool isAuto) {
  BI::OpsEvent event;
  event.set_event_id("LevelRush");
  event.set_event_type(BI::OPS_EVENT_TYPE_LEVEL_RUSH);
  event.set_event_action(static_cast<BI::OpsEventAction>(action));
  event.set_is_auto(isAuto);
  event.set_round(static_cast<uint32_t>(std::max(0, ReadRecord().Round.Get())));
  event.set_data1(std::to_string(ReadRecord().LevelRushConfigId.Get()));
  event.set_data2(data2);
  event.set_data3(data3);
  RMBI::SendEvent(event);
}

#ifndef NDEBUG
void LevelRushModel::DebugSetLevelRushEndTime() {
  const auto* cfg = GetActiveLevelRushConfig();
  if (!IsActivityOpened() || !cfg) return;
  // Moves the start back so that 30 seconds remain: start + limit - now comes to 30000.
  GetStorageActivityData().LevelRushActiveTime.Set(
      static_cast<uint64_t>(static_cast<int64_t>(Now()) - cfg->TimeLimitMs() + 30000));
}
#endif

}  // namespace Corvane
