#pragma once
// The rules the reward-track level events (designed levels, then replays; a
// coin track with free and golden rewards; a golden ticket and coin bundles
// bought in the store; album stages; daily notices; lucky periods) share.
//
// LevelEventTrackModel<Model, Traits> is a stateless-but-for-the-lucky-period
// base of the event's model (CRTP): it reaches the record, the sheets and the
// tables through the model's own GetStorage(), Sheets() and config(). Traits
// names what differs per event:
//   Windows   the event's window hooks (openConfirm, openNotice)
//   Bi        the event's analytics calls
//   Helper    the event's helper (OnSnowCompleted)
//   Bundle    the level-bundle row type of config().tokenBundle
//   kPendingKey, kBellTag, kWindowNote, kNoticeNote, kGuideFirst, kGuideLast
//   kFailLogTransactionOnly (optional, true: a failed ticket purchase logs
//   only its transaction id, without the shop item id)
// The tokens, album and stages are SeasonalAlbumHubModel's, over Sheets()
// (LevelEventTrackAlbumTraits). The definitions sit in
// LevelEventTrackModelImpl.h, instantiated once in the event model's own
// source; the album block's (SeasonalAlbumHubModelSteps.h) once beside it.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "activity/seasonal/SeasonalAlbumHubModel.h"

namespace Corvane::Config {
class CopyConfig;
class ShopConfig;
}  // namespace Corvane::Config

namespace Corvane {

class ActivityLevelConfig;
class LevelConfig;

// The album block of a track event: its stages and cards are the event
// sheets' (Sheets()), its token tag the event's, and a stage reward of count
// 0 pays nothing.
template <class Traits>
struct LevelEventTrackAlbumTraits {
  using Helper = typename Traits::Helper;
  static constexpr const char* kBellTag = Traits::kBellTag;
  static constexpr bool kPayZeroCounts = false;
  template <class M>
  static decltype(auto) AlbumSheets(const M& model) {
    return model.Sheets();
  }
};

template <class Model, class Traits>
class LevelEventTrackModel : public SeasonalAlbumHubModel<Model, LevelEventTrackAlbumTraits<Traits>> {
 public:
  using Bundle = typename Traits::Bundle;

  // ---- record ----
  int currentLevel();
  int currentCoins();
  int totalCoins();
  int levelUpCoins();
  float levelProgress();
  void SetLevelupCache(int oldLevel, float oldProgress);
  static void RemoveGuideData();

  // ---- levels ----
  int GetCurrentLevelId();
  // The map level id of event level n: n x 10 + map id x 1000 + 1.
  static int64_t MapLevelId(int activityLevelId);
  // The designed row of the current level, else a replay row (drawn anew each call), else none.
  std::shared_ptr<LevelConfig> GetCurrentLevelConfig();
  bool IsLevelInConfig(int activityLevelId) const;
  std::shared_ptr<LevelConfig> GetFirstLevelConfig() const;
  std::shared_ptr<ActivityLevelConfig> GetLevel();
  static std::shared_ptr<ActivityLevelConfig> GetLevelSame(int activityLevelId, std::shared_ptr<LevelConfig> row);
  std::shared_ptr<Config::CopyConfig> GetCopyConfig(int levelId) const;
  void AddEnterLevelTimes(int activityLevelId, int times);
  int GetEnterLevelTimes(int activityLevelId);

  // ---- rewards ----
  bool hasUnclaimedFreeReward();
  bool hasUnclaimedGoldenReward();
  bool hasUnclaimedReward() { return hasUnclaimedFreeReward() || hasUnclaimedGoldenReward(); }
  bool IsRandomChest(int chestId) const;
  std::string GetConst(int id, const std::string* fallback = nullptr) const;
  float GetConstFloat(int id) const;

  // ---- golden ticket and level bundles ----
  bool goldenTicketState();
  bool goldenTicketActived();
  bool NeedPlayUnlockAnimation();
  bool ValidateBuyState();
  void BuyGoldenTicket();
  // The store's delivery of product type 9; only this event's ticket.
  void OnBuyGoldenTicket(const Config::ShopConfig& shopItem, const std::string& transactionId);
  void OnBuyGoldenTicketFailed(const Config::ShopConfig& shopItem, const std::string& transactionId);
  void BuyLevelBundle(const Bundle* bundle);
  // The store's delivery of product type 13; false when the item is none of this event's bundles.
  bool OnBuyLevelBundle(const Config::ShopConfig& shopItem, const std::string& transactionId);
  static int GetBundleRewardCount(const Bundle* bundle);
  bool tokenStoreOpened();
  // Grants the purchases that waited for a running event.
  void ApplyPendingPurchases();

  // ---- lucky periods and notices ----
  bool luckyDaysActived() const { return luckyDaysActived_; }
  uint64_t luckyDaysLastTime() const { return luckyDaysLastTime_; }
  int luckyDaysRewardRate() const;
  void UpdateLuckyDaysState();
  std::string GetLuckyDaysLastTimeString() const;
  // Notice kinds 0 (start), 2 (lucky days) and 3 (reward period), once a device day each.
  bool TryOpenNoticeWindow();
  bool TryOpenNoticeWindow(int kind);
  bool IsWindowOpenedToday(int kind);

#ifndef NDEBUG
  void DEBUG_PassAllLevel() {}
#endif

 protected:
  LevelEventTrackModel() = default;
  // The lucky periods of the event row now read (none yet active).
  void ResetLuckyDays(bool valid);
  bool IsTicketItem(const Config::ShopConfig& shopItem) const;

  bool luckyDaysActived_ = false;
  uint64_t luckyDaysLastTime_ = 0;
  int m_luckyDaysIndex = -1;
  bool m_luckyDaysValid = false;

 private:
  Model& self() { return static_cast<Model&>(*this); }
  const Model& self() const { return static_cast<const Model&>(*this); }
};

}  // namespace Corvane
