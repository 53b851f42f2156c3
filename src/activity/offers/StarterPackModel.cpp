/*
 * Runs a one-time offer window: it selects an offer row, starts a time window, decides whether the
 * pack may open and grants its contents after payment. GetConfig saves the selected row id and
 * lays the player's user group over a copy of that row. CheckIfCanOpen and IsDead compare the
 * elapsed time with its duration, while the open condition and buy limit come from the first table
 * row. Checking is not a pure read: the first check may select the row and start the window.
 */
#include "activity/offers/StarterPackModel.h"

#include <algorithm>
#include <utility>

#include "activity/ActivityModel.h"
#include "activity/offers/OfferSupport.h"
#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Log.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "world/ClientMgr.h"

namespace Corvane {
namespace {

using Config::SpecialOfferConfig;
constexpr int kGem = static_cast<int>(Config::RewardType::Gem);

std::function<bool()>& Opener() {
  static std::function<bool()> opener;
  return opener;
}

std::function<void()>& Closer() {
  static std::function<void()> closer;
  return closer;
}

// Gives the table position, not the id, because rewards are granted by position below. Null rows
// are passed over, so a position returned here always points to a real row; -1 means no such id.
int RewardIndexOfId(int rewardId) {
  const auto& rows = GameConfigManager::Instance()->RewardsConfigs;
  if (!rows) return -1;
  for (size_t i = 0; i < rows->size(); ++i)
    if ((*rows)[i] && (*rows)[i]->Id() == rewardId) return static_cast<int>(i);
  return -1;
}

}  // namespace

StarterPackModel& StarterPackModel::Instance() {
  static StarterPackModel model;
  return model;
}

void StarterPackModel::SetWindowOpener(std::function<bool()> opener) { Opener() = std::move(opener); }

void StarterPackModel::SetWindowCloser(std::function<void()> closer) { Closer() = std::move(closer); }

// Clears what is remembered for this run, so the user group is chosen anew. The saved selection,
// times and buy count stay.
void StarterPackModel::ResetForTests() {
  checkedIAPUserGroup = nullptr;
  groupChosen = false;
  OpenForever = false;
  Product_Id.clear();
}

// Never returns null: a default config stands in for a missing table or first row, so callers use
// the result unchecked.
std::shared_ptr<SpecialOfferConfig> StarterPackModel::GetFirstConfig() const {
  const auto& rows = GameConfigManager::Instance()->SpecialOfferConfigs;
  if (!rows || rows->empty() || !rows->front()) return std::make_shared<SpecialOfferConfig>();
  return rows->front();
}

std::shared_ptr<SpecialOfferConfig> StarterPackModel::GetConfig() {
  auto* cook = Offers::Cook();
  const auto& rows = GameConfigManager::Instance()->SpecialOfferConfigs;
  std::shared_ptr<SpecialOfferConfig> found;
  if (cook) {
    // A window that has begun without a saved selection is taken to belong to row 1. Init
    // therefore has to select a row before it sets the begin time.
    if (cook->StarterPackSelectId() == 0 && cook->StarterPackBeginTime() != 0) cook->StarterPackSelectId = 1;
    if (cook->StarterPackSelectId() != 0) {
      if (rows)
        for (const auto& row : *rows)
          if (row && row->Id() == cook->StarterPackSelectId()) {
            found = row;
            break;
          }
    } else if (rows) {
      const bool newMode = GameConfigManager::Instance()->IsNewSpecialOffer();
      // The first row whose flag is 1 wins and its id is saved, so later calls keep the same row
      // even if the flags change. The mode decides which of the two flags counts.
      for (const auto& row : *rows)
        if (row && (newMode ? row->NewABtest() : row->IsOpen()) == 1) {
          found = row;
          cook->StarterPackSelectId = row->Id();
          break;
        }
    }
  }
  // Copied because the user group overwrites fields next; writing to the found row would change
  // the shared table. Without a match callers get a default config, not null.
  auto cfg = found ? std::make_shared<SpecialOfferConfig>(*found) : std::make_shared<SpecialOfferConfig>();
  IAPUserGroupSpecialOfferConfig(*cfg);
  return cfg;
}

void StarterPackModel::IAPUserGroupSpecialOfferConfig(SpecialOfferConfig& orginConfig) {
  // The user group: chosen once per run.
  const auto& groups = GameConfigManager::Instance()->IAPUserGroupConfigs;
  // groupChosen is kept apart from the pointer because the fallback row may itself be null; the
  // search still runs only once.
  if (!groupChosen && groups && !groups->empty()) {
    groupChosen = true;
    std::string campaign, country;
    if (auto* common = Offers::Common()) {
      campaign = common->Marketing->Campaign();
      country = common->Country();
    }
    // Starts at 1 because row 0 is the fallback for players no other row fits. The loop stops at
    // the first match.
    for (size_t i = 1; i < groups->size() && !checkedIAPUserGroup; ++i) {
      const auto& g = (*groups)[i];
      if (!g) continue;
      const auto& campaigns = g->UserCampaign();
      // "-1" matches anything: a row with campaigns {"-1"} and country "US" takes every player
      // from US, whatever the campaign.
      const bool campaignOk = std::find(campaigns.begin(), campaigns.end(), campaign) != campaigns.end() ||
                              std::find(campaigns.begin(), campaigns.end(), "-1") != campaigns.end();
      if (campaignOk && (g->UserCountry() == "-1" || g->UserCountry() == country)) checkedIAPUserGroup = g;
    }
    if (!checkedIAPUserGroup) checkedIAPUserGroup = groups->front();
  }
  if (checkedIAPUserGroup) {
    // Only the discount and the two reward lists are replaced; shop item, duration and price stay
    // those of the offer row.
    orginConfig.Discount = checkedIAPUserGroup->Discount();
    orginConfig.RewardItemList = checkedIAPUserGroup->RewardItemList();
    orginConfig.RewardItemCountList = checkedIAPUserGroup->RewardItemCountList();
  }
}

void StarterPackModel::Init() {
  // Runs before the begin time is set, since GetConfig would otherwise see a begun window without
  // a selection and settle on row 1.
  auto cfg = GetConfig();
  if (auto row = GameConfigManager::Instance()->GetShopConfig(cfg->ShopItemId())) Product_Id = row->Product_Id();
  if (auto* cook = Offers::Cook(); cook && cook->StarterPackBeginTime() == 0)
    cook->StarterPackBeginTime = Offers::TicksOfMs(Offers::DeviceNowMs());
}

void StarterPackModel::InitBeginTime() {
  auto* cook = Offers::Cook();
  // The window starts only once the pack could open, and an existing begin time is left alone.
  // CheckIfCanOpen may already have set it through Init.
  if (cook && cook->StarterPackBeginTime() == 0 && CheckIfCanOpen(false))
    cook->StarterPackBeginTime = Offers::TicksOfMs(Offers::DeviceNowMs());
}

CorvaneKit::DateTime StarterPackModel::GetPackBeginTime() {
  InitBeginTime();
  auto* cook = Offers::Cook();
  const int64_t ticks = cook ? cook->StarterPackBeginTime() : 0;
  // Ticks are 100 ns, so subtracting the 1970 offset and dividing by 10 gives microseconds: a
  // begin one second after 1970 is 10,000,000 ticks and becomes 1,000,000. No begin time gives 0.
  return CorvaneKit::DateTime{ticks > 0 ? (ticks - Offers::TicksOfMs(0)) / 10 : 0, CorvaneKit::DateTimeKind::Utc};
}

// Gives 0 before the window starts, and a negative number when the device clock has been set back
// before the begin; both CheckIfCanOpen and IsDead treat negative as outside the window.
int64_t StarterPackModel::ElapsedSeconds() {
  auto* cook = Offers::Cook();
  if (!cook || cook->StarterPackBeginTime() == 0) return 0;
  return (Offers::TicksOfMs(Offers::DeviceNowMs()) - cook->StarterPackBeginTime()) / 10'000'000;
}

int64_t StarterPackModel::LeftSeconds() {
  const int64_t elapsed = ElapsedSeconds();
  return elapsed > 0 ? GetConfig()->Duration() - elapsed : elapsed;
}

bool StarterPackModel::CheckIfCanOpen(bool isAuto) {
  if (OpenForever) return true;
  auto first = GetFirstConfig();
  if (!ActivityModel::Instance()->CheckOpenType(first->OpenType(), first->OpenTypeParam(), "BoostSpecialOffer", true))
    return false;
  auto* cook = Offers::Cook();
  if (!cook) return false;
  // No selection yet: Init picks the row and starts the window, so the checks below already see a
  // begin time.
  if (cook->StarterPackSelectId() == 0) Init();
  if (cook->StarterPackBuyCount() >= first->MaxBuyCount()) return false;
  // Only automatic pops are held to one a day; opening by hand skips this. The saved time is in ms
  // and is divided by 1000 for the day comparison.
  if (isAuto && cook->StarterPackLastPopTime() > 0 &&
      CommonUtils::IsSameDay(cook->StarterPackLastPopTime() / 1000, Offers::DeviceNowMs() / 1000))
    return false;
  if (cook->StarterPackBeginTime() < 1) return true;
  auto cfg = GetConfig();
  const int64_t elapsed = ElapsedSeconds();
  // Both ends count: with a duration of 3600 the pack is open at 0 and at 3600 seconds, and closed
  // at 3601.
  return elapsed >= 0 && elapsed <= cfg->Duration();
}

bool StarterPackModel::IsDead() {
  auto* cook = Offers::Cook();
  if (!cook) return false;
  auto first = GetFirstConfig();
  if (cook->StarterPackBuyCount() >= first->MaxBuyCount()) return true;
  // A window that has not begun is not dead, even if the open condition fails; once it has begun,
  // a failing condition ends it.
  if (cook->StarterPackBeginTime() < 1) return false;
  if (!ActivityModel::Instance()->CheckOpenType(first->OpenType(), first->OpenTypeParam(), "BoostSpecialOffer", true))
    return true;
  auto cfg = GetConfig();
  const int64_t elapsed = ElapsedSeconds();
  return !(elapsed >= 0 && elapsed <= cfg->Duration());
}

bool StarterPackModel::TryOpenDialog(bool isAuto) {
  // The begin time is settled first, so the check that follows judges the window that is about to
  // be shown.
  InitBeginTime();
  if (!CheckIfCanOpen(isAuto)) return false;
  // Saved before the opener runs, so the automatic pop counts for the day whatever the opener
  // returns.
  if (isAuto)
    if (auto* cook = Offers::Cook()) cook->StarterPackLastPopTime = Offers::DeviceNowMs();
  RMBI::SendGameEvent(RMBI::BiEventRM9::GAME_EVENT_STARTER_PACK_POP, std::to_string(ClientMgr::Instance()->CurrLevelId), {},
                      {}, {}, 0, isAuto);
  if (!Opener()) {
    engine::Debug::LogWarning("[starter pack] no window installed");
    return false;
  }
  return Opener()();
}

std::string StarterPackModel::GetCurrentPrice() {
  auto cfg = GetConfig();
  // The store's localized price comes first; the table's price text is used when the store has
  // none.
  if (auto price = StoreUIModel::Instance()->GetLocalizedPrice(cfg->ShopItemId())) return *price;
  return cfg->CurPrice();
}

void StarterPackModel::Purchase(const BIIAPExtra* extra) {
  if (!CheckIfCanOpen(false)) return;
  StoreUIModel::Instance()->Purchase(GetConfig()->ShopItemId(), extra);
}

void StarterPackModel::PurchasedSuccessfully(const std::string& transactionId) {
  auto* cook = Offers::Cook();
  if (!cook) return;
  auto cfg = GetConfig();
  // Init sets the product id but runs within CheckIfCanOpen only while no row is selected, so with
  // a saved selection it may still be empty here.
  if (Product_Id.empty())
    if (auto row = GameConfigManager::Instance()->GetShopConfig(cfg->ShopItemId())) Product_Id = row->Product_Id();
  RMBI::SendGameEvent(RMBI::BiEventRM9::GAME_EVENT_STARTER_PACK_SUCCESS, Product_Id);
  // Reaching the first row's MaxBuyCount is what closes the pack in CheckIfCanOpen and IsDead.
  cook->StarterPackBuyCount = cook->StarterPackBuyCount() + 1;
  RMBI::ItemChangeReasonArgs args(RMBI::BiEventRM9::ITEM_CHANGE_REASON_IAP);
  args.data1 = Product_Id;
  args.data2 = transactionId;
  const auto& ids = cfg->RewardItemList();
  const auto& counts = cfg->RewardItemCountList();
  auto row = StoreUIModel::GetShopConfigById(cfg->ShopItemId());
  // Only entries with both an id and a count are granted: 3 ids and 2 counts give 2 entries.
  const size_t n = std::min(ids.size(), counts.size());
  auto amountAt = [&](size_t i) { return static_cast<uint32_t>(std::max(counts[i], 0)); };
  // Entries from the second on by reward, each with its monetization event.
  for (size_t i = 1; i < n; ++i) {
    // An id without a reward row is skipped, and the remaining entries are still granted.
    const int index = RewardIndexOfId(ids[i]);
    if (index < 0) continue;
    CommonUtils::AddReward(index, amountAt(i), args, nullptr, GetWay::Paid);
    if (row) StoreUIModel::Instance()->SendMonetizationIAPBI(*row, index, amountAt(i), transactionId, nullptr);
  }
  // The pack's diamonds are its first entry. A first entry of another kind is
  // granted by its reward, so every entry is granted once: the diamonds of a
  // later entry were granted above and are not added a second time.
  if (n > 0) {
    const int index = RewardIndexOfId(ids[0]);
    // RewardAt needs no null test, because the index comes from RewardIndexOfId.
    if (index >= 0 && Offers::RewardAt(index)->Type() == kGem)
      DiamondModel::Instance()->AddDiamond(static_cast<int>(amountAt(0)), args, GetWay::Paid, false);
    else if (index >= 0)
      CommonUtils::AddReward(index, amountAt(0), args, nullptr, GetWay::Paid);
  }
  // Comes after the buy count and the rewards, so listeners to the sale event read the finished
  // state.
  if (Closer()) Closer()();
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<SaleUpdateEvent>());
}

}  // namespace Corvane
