#pragma once
// The model base of the reward-track hubs (Christmas 2020, Halloween 2020):
// the entity, level-event interface and track rules they derive from, and
// what every such hub does alike with them: its entry condition and state
// change, opened / reward / available, the album's unlock, a won level's
// booking, the save record, the coin track (its top level, the coins added,
// a reward's state), the golden ticket row, the cell pool made when the
// resources are on the device, the ready-made main-window cells handed out,
// the notices' device clock and the flags the windows share.
//
// Traits (besides what LevelEventTrackModel reads) names:
//   Record            the save record type
//   kEdition          the edition's prefix in logs and opening-rule keys
//   kAnyMarkValid     a record counts as entered with any mark but 0 (else only 1)
//   kLogWonLevel      a won level's base and final reward are logged
//   kLowestTrackLevel the track level lost coins never go below
//   kPreloadAtEntry   the main window's first cells are made at each entry
// The model supplies EventConfig(), config(), Sheets(), TakeEntryLevels(),
// InitializeConfig(json), CreateGalleryCellPool(), PreloadResources(),
// kFolder, kTypeName, EVENT_STATE_UPDATE and CACHE_ANIMATION_LEVELUP. The steps sit in
// SeasonalTrackHubModelSteps.h, instantiated once in the model's source.
// Main thread only.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/ActivityModelInterface.h"
#include "activity/level/LevelEventTrackModel.h"
#include "activity/level/TrackRewardSide.h"
#include "activity/ui/ActivityUiSupport.h"
#include "engine/Fwd.h"

namespace Corvane::Config {
class GalleryActivityConfig;
class ShopConfig;
}  // namespace Corvane::Config

namespace Corvane {

class ActivityCardConfig;
class LevelCollection;
class LevelConfig;

template <class Model, class Traits>
class SeasonalTrackHubModel : public ActivityEntityBaseModel<Model>,
                              public ActivityModelInterface,
                              public LevelEventTrackModel<Model, Traits> {
 public:
  using Record = typename Traits::Record;

  // ---- entry and state ----
  // Takes a server entry the hub accepts (SeasonalHub::AcceptEntry): the
  // event sheets, the edition's levels and customers (`TakeEntryLevels`), the
  // album row, the cell pool, the main window's first cells where the
  // edition makes them at entry, the settings row and the waiting purchases.
  void InitFromServerData(const std::string& activityId, const std::string& activityType, uint64_t startTime,
                          uint64_t endTime, uint64_t rewardEndTime, bool manualEnd, const std::string& configJson,
                          const std::string& activitySubType) override;
  bool CheckCondition() override;
  void OnActivityStateUpdate(int oldState) override;
  bool IsActivityOpened() override;
  bool IsActivityInReward() override;
  bool IsActivityAvailable();

  // The settings row's lucky days, top level and golden ticket
  // (SeasonalHub::TrackSettingsOf), taken when the sheets are read.
  void TakeTrackSettings();

  // ---- ActivityModelInterface ----
  bool IsGalleryUnlocked() override;
  // Books a won event level: its coins (times the lucky rate) and its number.
  void SaveResult(LevelCollection& lc) override;

  // The entry's record; a new one starts at track level 1 with the event
  // row's FreeToken tokens. None before the save is loaded.
  std::shared_ptr<Record> GetStorage();

  // ---- track and coins ----
  int maxLevel() const { return maxLevel_; }
  void maxLevel(int value) { maxLevel_ = value; }
  // Track levels gained (negative: lost).
  int AddCoin(int count, bool simulate = false, bool forceAdd = false, int fromLevel = 0);
  // The level and progress a level-up animation still waits from (only
  // while the hub runs or pays out); false, leaving 0 and 0, without one or
  // when it is not below the current level. A cache that does not read is logged.
  bool GetLevelupCache(int& oldLevel, float& oldProgress);
  // 0 golden without ticket, 1 out of reach, 2 claimable, 3 claimed; `current` < 0: the current level.
  int GetRewardState(int level, bool gold, int current = -1);
  std::shared_ptr<Config::ShopConfig> goldenTicket() const { return m_goldenTicket; }

  // ---- levels ----
  // A replay level past the designed ones: the difficulty at the replay
  // cycle's slot `slotOf(last level row's id)` (1 the first, wrapping), then
  // a random replay row of that difficulty; none (logged) without level or
  // difficulty rows or without such a row.
  template <class SlotOf>
  std::shared_ptr<LevelConfig> PickReplayLevel(int activityLevelId, SlotOf&& slotOf);

  // ---- notices ----
  void NeedOpenEasterMainUI() { mNeedOpenEaster = true; }
  // No effect for these events.
  void UpdateRemind() {}

  // ---- main-window cells ----
  // With the event's resources on the device: the album cell pool.
  void InitResPool();
  // The next live ready-made middle cell, taken off the list; none when none is left.
  engine::GameObject* GetPreloadCell() { return m_preloadCell.Take(); }
  std::string GetResFolder() const { return Model::kFolder; }

  bool IsGameToMap = false;
  bool IsGameToMap_worldCheck = false;
  bool mNeedOpenEaster = false;
  std::shared_ptr<const Config::GalleryActivityConfig> GalleryActivityConfig;
  std::vector<std::string> AvatarNames;
  std::vector<std::shared_ptr<ActivityCardConfig>> m_shuffleCards;

  // The device clock of the notices (ms since 1970); tests pin it.
  static void SetDeviceClock(std::function<int64_t()> clock);
  static int64_t DeviceNowMs();
  static uint64_t ServerNowMs() { return ActivityEntity::Now(); }

 protected:
  void Update() override;

  // ---- reward-track rules, called by the edition's members (rules in Traits::kTrack) ----
  // The level `coins` would reach; the current level itself at the top (or
  // only past it, with countAtTopLevel).
  int LevelUpCountFor(int coins);
  // Opens the main window as openMain(true, rest...) when a level-up
  // animation waits while the hub runs or pays out.
  template <class... A>
  bool ReplayLevelUp(A&&... rest);
  // One side of a reward row: a chest's rewards, or `count` of `id`.
  std::map<int, int> SideRewards(bool chest, int id, int count) const;
  // A chest's rewards added to `into`: a non-negative id its count (1
  // without one), a negative one a draw from that random group.
  template <class Chest>
  void AddChestRewards(const Chest* chest, std::map<int, int>* into) const;
  // A draw from random group `groupId` added to `into`: an amount in the
  // group's count range and an item by weight (order and weight rule by edition).
  void AddRandomReward(int groupId, std::map<int, int>* into) const;
  // A random group's amount range from its count column [lo, hi]: counts
  // below 1 read as 1, none as {1, 1}, either order.
  static std::pair<int, int> RandomAmountRange(const std::vector<int>& count);
  // A chest's tips: each reward's count range, a random group's as its
  // negative id; an id seen again keeps its place and takes the later range.
  template <class Out, class Chest>
  Out ChestRewardRanges(const Chest* chest) const;
  // Pays a claimed reward's items and books the claim: the record, the
  // claimed event and its analytics.
  void PayRewards(const std::map<int, int>& rewards, int level, bool gold);
  template <class Row>
  void BookClaim(Record& record, const std::shared_ptr<Row>& row, bool gold, const std::map<int, int>& rewards);
  // What a claimed side gives besides its booking (the edition's
  // TrackSide decodes it): nothing (also for a token), a card (the
  // edition's own step), or an item or a chest paid and shown in the reward
  // window (form 0 or 1) with reward id `id`.
  using ClaimedSide = TrackRewardSide;
  // The record when `level`'s side is claimable (state 2); null otherwise.
  std::shared_ptr<Record> ClaimableRecord(int level, bool gold);
  // A claimable row's claim: an empty list is logged, the side is given
  // (`giveCard()` for a card) and the claim is booked.
  template <class Row, class GiveCard>
  void ClaimTrackReward(Record& record, const std::shared_ptr<Row>& row, bool gold, const std::map<int, int>& rewards,
                        ClaimedSide side, GiveCard&& giveCard);
  // A card reward given: saved to the album (if not owned) and the album refreshed.
  void SaveGivenCard(int cardId);
  // No card to give: logged and the reward window closed; false.
  bool NoCardToGive(int level, bool gold);
  // A bought golden ticket: the record, the purchase analytics, the notice
  // while the hub runs (`openNotice` says whether it opened) and the event.
  template <class OpenNotice>
  bool TakeGoldenTicket(const Config::ShopConfig& shopItem, const std::string& transactionId,
                        OpenNotice&& openNotice);
  // A bought level bundle's tokens and the event with the level it animates from.
  bool TakeLevelBundle(const typename Traits::Bundle& bundle);
  // The main window's layouts loaded and its middle cells made, while the hub runs or pays out.
  void PreloadMainCells(std::initializer_list<const char*> layouts, const char* middleCell);

  int maxLevel_ = 1;
  std::shared_ptr<Config::ShopConfig> m_goldenTicket;
  activityui::ReadyMadeCells m_preloadCell;

 private:
  Model& Self() { return static_cast<Model&>(*this); }
  const Model& Self() const { return static_cast<const Model&>(*this); }
};

}  // namespace Corvane
