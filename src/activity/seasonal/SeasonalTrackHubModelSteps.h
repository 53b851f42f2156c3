/*
 * Carries a seasonal reward-track event from server entry to paid rewards, with an edition's Model
 * and Traits filling in what differs. InitFromServerData accepts the entry, loads the config
 * sheets and applies pending purchases last. Progress lives in the record that GetStorage finds or
 * creates; coins reach it through AddCoin, the golden ticket is written to it directly. A claim
 * starts at ClaimableRecord, passes through ClaimTrackReward and ends in BookClaim, which marks
 * the level and raises the event. TakeTrackSettings has to run before the coin, level and
 * reward-state methods, since they read maxLevel_.
 */
#pragma once
// The steps of SeasonalTrackHubModel; included by an edition's model source
// (its model and traits complete), which instantiates the template once:
//   template class SeasonalTrackHubModel<EditionModel, EditionTraits>;
#include <algorithm>
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActivityModel.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/level/LevelEventRules.h"
#include "activity/seasonal/SeasonalHubModel.h"
#include "activity/seasonal/SeasonalTrackHubModel.h"
#include "activity/seasonal/SeasonalTrackHubModelReplay.h"
#include "activity/ui/ActivityUiSupport.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "activity/level/ActivityLevelConfig.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageLevelEventRecords.h"
#include "storage/StorageManager.h"

namespace Corvane {

template <class Model, class Traits>
void SeasonalTrackHubModel<Model, Traits>::InitFromServerData(const std::string& activityId,
                                                              const std::string& activityType, uint64_t startTime,
                                                              uint64_t endTime, uint64_t rewardEndTime, bool manualEnd,
                                                              const std::string& configJson,
                                                              const std::string& activitySubType) {
  Model& self = Self();
  // A local copy, because the parameter is const: whatever AcceptEntry leaves in it is the sub
  // type the base activity is then started with.
  std::string subType = activitySubType;
  // A refused entry ends here, before this method starts the base activity, fills the sheets or
  // builds a pool.
  if (!SeasonalHub::AcceptEntry(self, Traits::kEdition, activityId, activityType, rewardEndTime, manualEnd,
                                ActivityEntity::Now(), subType))
    return;
  // The qualified name runs the base's own version; a plain call would come back to this method.
  ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd,
                                     configJson, subType);
  // PickReplayLevel later takes its level and difficulty rows from these sheets.
  self.Sheets().InitConfigs(configJson);
  self.TakeEntryLevels();
  GalleryActivityConfig = SeasonalHub::AlbumRowOf(Model::kTypeName);
  SeasonalHub::InitPoolLogged([this] { InitResPool(); }, [this](const std::string& text) { this->LogError(text); });
  if constexpr (Traits::kPreloadAtEntry) self.PreloadResources();
  self.InitializeConfig(configJson);
  // Comes last, so that a purchase applied here meets a started activity and a loaded config.
  this->ApplyPendingPurchases();
}

template <class Model, class Traits>
bool SeasonalTrackHubModel<Model, Traits>::CheckCondition() {
  return SeasonalHub::CheckTrackCondition(Self(), Traits::kEdition, ActivityEntity::Now(), Traits::kAnyMarkValid);
}

template <class Model, class Traits>
void SeasonalTrackHubModel<Model, Traits>::OnActivityStateUpdate(int oldState) {
  SeasonalHub::OnTrackStateUpdate(Self(), oldState, Model::EVENT_STATE_UPDATE);
}

template <class Model, class Traits>
bool SeasonalTrackHubModel<Model, Traits>::IsActivityOpened() {
  // The base is asked first, and the open type is tested only if it agrees. The `ActivityEntity::`
  // prefix keeps the method from calling itself.
  return ActivityEntity::IsActivityOpened(false) && IsActivityAvailable();
}

template <class Model, class Traits>
bool SeasonalTrackHubModel<Model, Traits>::IsActivityInReward() {
  return ActivityEntity::IsActivityInReward() && IsActivityAvailable();
}

template <class Model, class Traits>
bool SeasonalTrackHubModel<Model, Traits>::IsActivityAvailable() {
  return SeasonalHub::OpenTypeMet(Self().EventConfig(), Traits::kEdition + this->ActivityId);
}

template <class Model, class Traits>
bool SeasonalTrackHubModel<Model, Traits>::IsGalleryUnlocked() {
  // The gallery stays open through the reward phase. Both tests include IsActivityAvailable, so an
  // unmet open type locks it in either phase.
  return IsActivityOpened() || IsActivityInReward();
}

template <class Model, class Traits>
void SeasonalTrackHubModel<Model, Traits>::SaveResult(LevelCollection& lc) {
  SeasonalHub::BookWonLevel(Self(), lc, Traits::kLogWonLevel);
}

template <class Model, class Traits>
std::shared_ptr<typename Traits::Record> SeasonalTrackHubModel<Model, Traits>::GetStorage() {
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  // Null means the save is not loaded yet; callers have to test for it, as TakeGoldenTicket does.
  if (!cook) return nullptr;
  auto& holder = cook->ActivityDataNew.Get();
  if (auto r = CorvaneKit::Storage::FindActivityRecord<Record>(holder, this->ActivityId)) return r;
  // A new record starts at track level 1 and clears the notice days and guides.
  auto r = CorvaneKit::Storage::GetOrCreateActivityRecord<Record>(holder, this->ActivityId);
  // Reached only for a new record, since an existing one has already been returned, so the free
  // tokens are set once per record and later calls do not refill them. Without an event config the
  // field keeps its initial value.
  if (auto cfg = Self().EventConfig()) r->Bell = cfg->FreeToken();
  return r;
}

template <class Model, class Traits>
int SeasonalTrackHubModel<Model, Traits>::AddCoin(int count, bool simulate, bool forceAdd, int fromLevel) {
  // The result counts levels gained: LevelUpCountFor adds it to the current level, and
  // TakeLevelBundle takes a value above 0 as a level-up. With `simulate` the same sum is asked for
  // as a forecast.
  return SeasonalHub::AddTrackCoins<typename Traits::Bi>(Self(), Traits::kEdition, maxLevel_,
                                                         Traits::kLowestTrackLevel, count, simulate, forceAdd,
                                                         fromLevel);
}

template <class Model, class Traits>
bool SeasonalTrackHubModel<Model, Traits>::GetLevelupCache(int& oldLevel, float& oldProgress) {
  // Cleared first, so that a caller who goes on after a missing cache finds level 0 and progress
  // 0. TakeLevelBundle uses this in editions with bundleZeroWithoutCache.
  oldLevel = 0;
  oldProgress = 0;
  if (this->state() != 1 && this->state() != 2) return false;
  const std::string text = engine::Preferences::GetString(Model::CACHE_ANIMATION_LEVELUP);
  if (text.empty()) return false;
  // A text that does not parse is logged and treated as no cache, so damaged preferences cost only
  // the animation.
  if (!LevelEventRules::ReadLevelupText(text, oldLevel, oldProgress)) {
    this->LogError(std::string(Traits::kEdition) + ": level-up cache [{0}] does not read", text);
    return false;
  }
  // The cache holds the level the animation starts from, so it counts only below the current one:
  // cached 4 at level 6 is a level-up to show, cached 6 at level 6 is not.
  return oldLevel < this->currentLevel();
}

template <class Model, class Traits>
void SeasonalTrackHubModel<Model, Traits>::TakeTrackSettings() {
  const auto settings = SeasonalHub::TrackSettingsOf(Self().config().activity);
  this->ResetLuckyDays(settings.luckyDays);
  // The upper bound for AddCoin, LevelUpCountFor and GetRewardState.
  maxLevel_ = settings.maxLevel;
  m_goldenTicket = settings.goldenTicket;
}

// Chooses a level to play again by a slot in the difficulty cycle; the edition's `slotOf` decides
// how the slot is found. `activityLevelId` does not affect the choice and only appears in the log
// texts.
template <class Model, class Traits>
template <class SlotOf>
std::shared_ptr<LevelConfig> SeasonalTrackHubModel<Model, Traits>::PickReplayLevel(int activityLevelId,
                                                                                   SlotOf&& slotOf) {
  const auto& rows = Self().Sheets().LevelConfigList;
  const auto& cycle = Self().Sheets().RandomConfigList;
  const std::string edition = Traits::kEdition;
  // The last row is dereferenced below, so an empty list or a null last row has to stop here, as
  // does an empty cycle.
  if (rows.empty() || !rows.back() || cycle.empty()) {
    this->LogError(edition + ": no replay level for level {0} (no level or difficulty rows)", activityLevelId);
    return nullptr;
  }
  // `slotOf` receives the id of the last configured level and works in 64 bits.
  const int64_t slot = slotOf(static_cast<int64_t>(rows.back()->LevelId()));
  return SeasonalHub::PickReplayRow(rows, cycle, slot, [&](int difficulty) {
    this->LogError(edition + ": no replay level of difficulty {0} for level {1}", difficulty, activityLevelId);
  });
}

template <class Model, class Traits>
int SeasonalTrackHubModel<Model, Traits>::GetRewardState(int level, bool gold, int current) {
  return SeasonalHub::TrackRewardState(Self(), maxLevel_, level, gold, current);
}

template <class Model, class Traits>
void SeasonalTrackHubModel<Model, Traits>::InitResPool() {
  // Until the activity's resources are on the device a call does nothing, and no cell pool is
  // built.
  if (!ActivityModel::Instance()->IsActivityResourcesDownloaded(this->ActivityId)) return;
  Self().CreateGalleryCellPool();
}

template <class Model, class Traits>
void SeasonalTrackHubModel<Model, Traits>::SetDeviceClock(std::function<int64_t()> clock) {
  SeasonalHub::DeviceClock<Model>::Set(std::move(clock));
}

template <class Model, class Traits>
int64_t SeasonalTrackHubModel<Model, Traits>::DeviceNowMs() {
  return SeasonalHub::DeviceClock<Model>::NowMs();
}

// ---- reward-track rules ----

template <class Model, class Traits>
int SeasonalTrackHubModel<Model, Traits>::LevelUpCountFor(int coins) {
  const int level = this->currentLevel();
  // With a top level of 30, a player at 30 gets 30 back at once in most editions' terms of `>=`;
  // with countAtTopLevel the test is 30 > 30, so the simulation still runs and may count further.
  if (Traits::kTrack.countAtTopLevel ? level > maxLevel_ : level >= maxLevel_) return level;
  // Gives the level reached, not the number gained: level 7 with coins for two levels returns 9.
  // The `true` is `simulate`, as this is only a forecast.
  return level + AddCoin(coins, true);
}

template <class Model, class Traits>
template <class... A>
bool SeasonalTrackHubModel<Model, Traits>::ReplayLevelUp(A&&... rest) {
  int level = 0;
  float progress = 0;
  // Only the answer of GetLevelupCache matters here; the cached level and progress are not handed
  // to the window.
  if ((this->state() != 1 && this->state() != 2) || !GetLevelupCache(level, progress)) return false;
  SeasonalHub::CallWindow(Traits::Windows::Instance().openMain, Traits::kWindows, "openMain", Traits::kWindowNote,
                          true, std::forward<A>(rest)...);
  // True says that a cached level-up was found and the window was asked for; what the window call
  // returned is not looked at.
  return true;
}

template <class Model, class Traits>
std::map<int, int> SeasonalTrackHubModel<Model, Traits>::SideRewards(bool chest, int id, int count) const {
  // `id` is a chest id when `chest` is set, else an item id. An unknown chest gives an empty map,
  // which ClaimTrackReward logs.
  std::map<int, int> out;
  if (chest) {
    if (auto row = Self().config().Chest(id)) AddChestRewards(row.get(), &out);
  } else if (!Traits::kTrack.skipNonPositiveCounts || count > 0) {
    // For an item with count 0, an edition with skipNonPositiveCounts returns an empty map and the
    // others return the item with 0, which PayRewards then passes over.
    out[id] = count;
  }
  return out;
}

// Adds to what `into` already holds: an item listed twice with 2 and 3 ends at 5. The sum is made
// in 64 bits and clamped, so large counts cannot overflow an int.
template <class Model, class Traits>
template <class Chest>
void SeasonalTrackHubModel<Model, Traits>::AddChestRewards(const Chest* chest, std::map<int, int>* into) const {
  if (!chest || !into) return;
  const auto& items = chest->rewards();
  const auto& counts = chest->rewardCount();
  for (size_t i = 0; i < items.size(); ++i) {
    // A negative entry names a random group, not an item: -12 draws from group 12.
    if (items[i] < 0) {
      AddRandomReward(-items[i], into);
      continue;
    }
    // A count list shorter than the item list is filled up with 1: items {5, 8} with counts {3}
    // give three of item 5 and one of item 8.
    const int count = i < counts.size() ? counts[i] : 1;
    // Has to come before the map is touched, because operator[] would leave an entry for the
    // skipped item.
    if (Traits::kTrack.skipNonPositiveCounts && count <= 0) continue;
    (*into)[items[i]] = LevelEventRules::Clamp32(static_cast<int64_t>((*into)[items[i]]) + count);
  }
}

template <class Model, class Traits>
void SeasonalTrackHubModel<Model, Traits>::AddRandomReward(int groupId, std::map<int, int>* into) const {
  auto group = Self().config().RandomGroup(groupId);
  // Leaves before either draw, so a missing or empty group uses up no random number.
  if (!group || !into || group->rewards().empty()) return;
  const auto& items = group->rewards();
  const auto drawAmount = [&] {
    const auto [lo, hi] = RandomAmountRange(group->count());
    // The upper bound is passed as hi + 1 so that hi itself can be drawn.
    return engine::Random::Range(lo, hi + 1);
  };
  // The edition's order of the two draws is kept: tests seed them.
  int amount = 0;
  if constexpr (Traits::kTrack.drawAmountFirst) amount = drawAmount();
  // zeroWeightWins: all weights 0 draw 0 and the first candidate is taken;
  // else the first running sum above the draw wins, so a zero weight never does.
  const int pick = Traits::kTrack.zeroWeightWins ? LevelEventRules::DrawByWeightAtLeast(group->weights(), items.size())
                                                 : LevelEventRules::DrawByWeight(group->weights(), items.size());
  // Without a pick the map stays as it was, though an edition that draws the amount first has
  // already used that draw.
  if (pick < 0) return;
  if constexpr (!Traits::kTrack.drawAmountFirst) amount = drawAmount();
  // `pick` is an index into the group's list, not an item id.
  const int item = items[static_cast<size_t>(pick)];
  (*into)[item] = LevelEventRules::Clamp32(static_cast<int64_t>((*into)[item]) + amount);
}

// Turns a group's count list into an ordered range of at least 1. An empty list gives {1, 1}; {3}
// gives {1, 3}, as the missing second bound is 1; {5, 2} is swapped to {2, 5}; {0, 4} is raised to
// {1, 4}.
template <class Model, class Traits>
std::pair<int, int> SeasonalTrackHubModel<Model, Traits>::RandomAmountRange(const std::vector<int>& count) {
  if (count.empty()) return {1, 1};
  const int a = std::max(count[0], 1);
  const int b = count.size() > 1 && count[1] >= 1 ? count[1] : 1;
  return {std::min(a, b), std::max(a, b)};
}

namespace SeasonalHub {
// Sets `key`'s entry: a map's, or a list's in its first place.
inline void PutRange(std::map<int, std::pair<int, int>>& out, int key, std::pair<int, int> range) { out[key] = range; }
// A list keeps the chest's order where a map sorts by key: putting 7, 3, 7 leaves the entries 7
// and 3, with 7 holding the later range.
inline void PutRange(std::vector<std::pair<int, std::pair<int, int>>>& out, int key, std::pair<int, int> range) {
  auto same = std::find_if(out.begin(), out.end(), [&](const auto& entry) { return entry.first == key; });
  if (same != out.end()) same->second = range;
  else out.emplace_back(key, range);
}
}  // namespace SeasonalHub

// Describes what a chest can give without drawing anything, so it can be called for display
// without disturbing the random sequence. `Out` is a map or a list, and PutRange is overloaded for
// both.
template <class Model, class Traits>
template <class Out, class Chest>
Out SeasonalTrackHubModel<Model, Traits>::ChestRewardRanges(const Chest* chest) const {
  Out out;
  if (!chest) return out;
  const auto& items = chest->rewards();
  const auto& counts = chest->rewardCount();
  for (size_t i = 0; i < items.size(); ++i) {
    std::pair<int, int> range;
    if (items[i] < 0) {
      // The group is looked up by its positive id, but the entry below keeps the negative one as
      // its key, so group 12 (-12) is not mixed up with item 12.
      auto group = Self().config().RandomGroup(-items[i]);
      range = group ? LevelEventRules::CountRange(group->count()) : std::pair{1, 1};
    } else {
      const int count = i < counts.size() ? counts[i] : 1;
      // A fixed item has equal ends: count 3 gives {3, 3}.
      range = {count, count};
    }
    SeasonalHub::PutRange(out, items[i], range);
  }
  return out;
}

template <class Model, class Traits>
void SeasonalTrackHubModel<Model, Traits>::PayRewards(const std::map<int, int>& rewards, int level, bool gold) {
  // Counts of 0 or less are passed over before the cast to uint32_t, which would turn -1 into
  // 4294967295.
  for (const auto& [item, count] : rewards)
    if (count > 0)
      CommonUtils::AddRewardById(item, static_cast<uint32_t>(count), Traits::Bi::ClaimRewards(level, gold), nullptr,
                                 true, GetWay::Free);
}

template <class Model, class Traits>
template <class Row>
void SeasonalTrackHubModel<Model, Traits>::BookClaim(Record& record, const std::shared_ptr<Row>& row, bool gold,
                                                     const std::map<int, int>& rewards) {
  (gold ? record.ClaimedGoldenRewards : record.ClaimedRewards).Add(row->level());
  // Sent after the level is marked, so a listener that reads the record finds it claimed.
  // Listeners must cast the values to the row's shared_ptr, a bool and a map<int, int>, in that
  // order.
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<BaseEvent>(Model::EVENT_CLAIMED_REWARDS, std::vector<std::any>{row, gold, rewards}));
  Traits::Bi::ClickClaimRewards();
}

template <class Model, class Traits>
auto SeasonalTrackHubModel<Model, Traits>::ClaimableRecord(int level, bool gold) -> std::shared_ptr<Record> {
  // 2 is the one state in which a claim may go ahead. Null can also mean that storage is not
  // loaded; nothing is marked as claimed here.
  if (GetRewardState(level, gold) != 2) return nullptr;
  return GetStorage();
}

// The caller builds `rewards` once and passes it in, because a chest with random groups would draw
// differently a second time; payment, window and event thus show the same amounts.
template <class Model, class Traits>
template <class Row, class GiveCard>
void SeasonalTrackHubModel<Model, Traits>::ClaimTrackReward(Record& record, const std::shared_ptr<Row>& row, bool gold,
                                                            const std::map<int, int>& rewards, ClaimedSide side,
                                                            GiveCard&& giveCard) {
  const int level = row->level();
  // An empty list is logged but does not stop the claim: the level is still booked below.
  if (rewards.empty())
    this->LogError("Rewards <b>[{0}:{1}]</b> claimed, but reward list is empty.", level, gold ? "gold" : "free");
  if (side.kind == ClaimedSide::kCard) {
    // A card is handed over by the callback alone, with no item payment and no reward window from
    // here.
    giveCard();
  } else if (side.kind == ClaimedSide::kItem || side.kind == ClaimedSide::kChest) {
    PayRewards(rewards, level, gold);
    SeasonalHub::CallWindow(Traits::Windows::Instance().openGetReward, Traits::kWindows, "openGetReward",
                            Traits::kWindowNote, side.kind == ClaimedSide::kChest ? 1 : 0, level, gold, side.id,
                            rewards);
  }
  BookClaim(record, row, gold, rewards);
}

template <class Model, class Traits>
void SeasonalTrackHubModel<Model, Traits>::SaveGivenCard(int cardId) {
  auto* albums = GalleryActivityModelManager::Instance();
  // A card already owned is not saved again, but the refresh event goes out in both cases.
  if (!albums->IsMyCard(cardId)) albums->SaveCard(cardId, true);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(cardId, true));
}

template <class Model, class Traits>
bool SeasonalTrackHubModel<Model, Traits>::NoCardToGive(int level, bool gold) {
  // Always returns false, so a card claim can end by returning this call. The record is not
  // touched, and the level stays unclaimed.
  this->LogError("ClaimCardReward: Failed to find a valid card...");
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<BaseEvent>(Model::EVENT_CLOSE_REWARD_UI, std::vector<std::any>{0, level, gold}));
  return false;
}

template <class Model, class Traits>
template <class OpenNotice>
bool SeasonalTrackHubModel<Model, Traits>::TakeGoldenTicket(const Config::ShopConfig& shopItem,
                                                            const std::string& transactionId,
                                                            OpenNotice&& openNotice) {
  auto r = GetStorage();
  // False means that nothing was granted or reported, because there is no record to write to.
  if (!r) return false;
  engine::Preferences::DeleteKey(Model::CACHE_ANIMATION_UNLOCK);
  // Stores the level plus 1, so that a ticket bought at level 0 reads as 1 and differs from none;
  // at level 7 it is 8. With keepTicketLevel a second purchase leaves the first value in place.
  if (!Traits::kTrack.keepTicketLevel || r->GoldenTicketState() <= 0) r->GoldenTicketState = this->currentLevel() + 1;
  StoreUIModel::Instance()->SendMonetizationIAPBIByRewardId(shopItem, 101, 0, transactionId, nullptr);
  // The record takes the ticket in any state; the notice only shows while the event runs.
  const bool opened = (this->state() == 1 || this->state() == 2) && openNotice();
  // The flag is true when no notice came up, either because the state ruled it out, in which case
  // `openNotice` is not called, or because it returned false.
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<BaseEvent>(Model::EVENT_BUY_GOLDEN_TICKET, std::vector<std::any>{std::any(!opened)}));
  return true;
}

template <class Model, class Traits>
bool SeasonalTrackHubModel<Model, Traits>::TakeLevelBundle(const typename Traits::Bundle& bundle) {
  if (this->state() != 1 && this->state() != 2) return false;
  // Read before AddCoin moves them, since the event has to tell where the progress animation
  // starts.
  int oldLevel = this->currentLevel();
  float oldProgress = this->levelProgress();
  const int count = this->GetBundleRewardCount(&bundle);
  // Editions without skipNonPositiveCounts pass a negative count on to AddCoin as well; 0 is never
  // added.
  const bool pays = Traits::kTrack.skipNonPositiveCounts ? count > 0 : count != 0;
  if (pays && AddCoin(count, false, true, 0) > 0) {
    int cachedLevel = 0;
    float cachedProgress = 0;
    // An older level-up still waiting in the cache moves the start back: cached 3 at level 5
    // starts from 3. The call stands before the flag so that the outputs are filled even when the
    // flag alone decides.
    if (GetLevelupCache(cachedLevel, cachedProgress) || Traits::kTrack.bundleZeroWithoutCache) {
      oldLevel = cachedLevel;
      oldProgress = cachedProgress;
    }
  }
  // Sent even if no coins were added, with the level and progress from before the purchase.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(
      Model::EVENT_BUY_LEVEL_BUNDLE, std::vector<std::any>{bundle.id(), oldLevel, oldProgress}));
  return true;
}

template <class Model, class Traits>
void SeasonalTrackHubModel<Model, Traits>::PreloadMainCells(std::initializer_list<const char*> layouts,
                                                            const char* middleCell) {
  // Cleared before the state test, so a call outside states 1 and 2 still empties the pool.
  m_preloadCell.Clear();
  if (this->state() != 1 && this->state() != 2) return;
  const std::string folder = "UI/" + this->resPath() + "/";
  for (const char* layout : layouts) activityui::LoadLayout(folder + layout);
  m_preloadCell.Refill(folder + middleCell, Model::MAIN_UI_CELL_POOL_COUNT);
}

template <class Model, class Traits>
void SeasonalTrackHubModel<Model, Traits>::Update() {
  // The state is stepped first, so the lucky days are updated against the current one.
  this->StepState();
  this->UpdateLuckyDaysState();
}

}  // namespace Corvane
