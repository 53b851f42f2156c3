#pragma once
// The Easter 2020 event (type 25): designed levels on map 98 of world 99
// earn bells; bells redeem album cards; owned cards pass stages (the last
// one is the final reward); won levels reach eggs, claimed one by one in Id
// order; the golden coupon, a paid item, adds a golden reward to every owned
// card. Claiming every stage, golden reward and egg ends the event for the
// player (the album stays reachable).
//
// The save record lives under the plain event id and starts with the event
// row's FreeToken bells. Bells won in a level and from eggs are multiplied
// once the multiplier row's OpenTime has passed since the start (strictly);
// spending never is. The windows it opens are reached through
// Easter2020Windows (unset: nothing opens, one warning). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/ActivityModelInterface.h"
#include "activity/easter2020/Easter2020ActivityConfigManager.h"
#include "activity/easter2020/EventMapLevelConfig.h"
#include "activity/seasonal/SeasonalAlbumHubModel.h"
#include "activity/seasonal/SeasonalHubModelHelper.h"
#include "app/BaseEvent.h"
#include "engine/Fwd.h"
#include "gallery/GalleryEvents.h"

namespace CorvaneKit::Storage {
class StorageCookEaster2020Activity;
}
namespace Corvane::Config {
class GalleryActivityConfig;
class GalleryActivityCardConfig;
class ShopConfig;
}  // namespace Corvane::Config

namespace Corvane {

class Easter2020ActivityBI;
class Easter2020ActivityModelHelper;
class Easter2020ButtonController;

// The windows the model opens; each unset member logs one warning when used.
struct Easter2020Windows {
  std::function<void(const std::string& source)> openMain;
  std::function<void(bool isAuto)> openNotice;
  // The start window of the next event level (`fromLevel`: opened over a level).
  std::function<void(bool fromLevel)> openStart;
  std::function<void()> openDoubleRewardNotice;
  std::function<void()> openGoldenPropsNotice;
  // The common confirm window with a localized text.
  std::function<void(const std::string& textKey)> openConfirm;
  static Easter2020Windows& Instance();
};

// A card's golden reward was paid: the bus event carries the card's album row.
inline constexpr const char* kGoldenRewardEvent = "GET_GOLDENCOUPON_REWARD_REFRESH_ACTIVITY_UI";

// What the shared album block takes of this event: the stages of its own
// sheets, the "Easter" token tag, and a stage reward of count 0 still paid.
struct Easter2020AlbumTraits {
  using Helper = Easter2020ActivityModelHelper;
  static constexpr const char* kBellTag = "Easter";
  static constexpr bool kPayZeroCounts = true;
  template <class M>
  static decltype(auto) AlbumSheets(const M& model) {
    return model.Config();
  }
};

// The bells, album and stages are SeasonalAlbumHubModel's.
class Easter2020ActivityModel : public ActivityEntityBaseModel<Easter2020ActivityModel>,
                                public ActivityModelInterface,
                                public SeasonalAlbumHubModel<Easter2020ActivityModel, Easter2020AlbumTraits> {
 public:
  using GoldenRewardEvent = GalleryGetNewCardEvent<std::shared_ptr<Config::GalleryActivityCardConfig>>;
  static constexpr const char* kTypeName = "OPS_EVENT_TYPE_EASTER";
  static constexpr const char* kFolder = "Easter2020";
  static constexpr int kWorldId = 99;
  static constexpr int kMapId = 98;

  void InitFromServerData(const std::string& activityId, const std::string& activityType, uint64_t startTime,
                          uint64_t endTime, uint64_t rewardEndTime, bool manualEnd, const std::string& configJson,
                          const std::string& activitySubType) override;
  bool IsActivityOpened() override;
  bool IsActivityInReward() override;
  bool IsActivityAvailable();
  // Every stage, golden reward and egg claimed.
  bool IsFinished();

  // ---- ActivityModelInterface ----
  bool IsGalleryUnlocked() override;
  void Prepare2PlayLevel(LevelCollection& lc, bool isActivityOpened) override;
  void SaveResult(LevelCollection& lc) override;

  Easter2020ActivityConfigManager& Config() const { return Easter2020ActivityConfigManager::instance(); }
  Easter2020LevelConfigManager& LevelConfig() { return Easter2020LevelConfigManager::instance(); }
  std::shared_ptr<ActivityConfig> EventConfig() const { return Config().GetActivityConfig(); }

  // ---- save record and bells ----
  std::shared_ptr<CorvaneKit::Storage::StorageCookEaster2020Activity> GetStorage();
  bool IsMultiSnowStarted();
  int GetMultiSnow() const { return Config().GetMultiSnow(); }

  // ---- levels ----
  std::shared_ptr<ActivityLevelConfig> GetLevel();
  int GetLevelCompletedCount();
  bool AllLevelsCompleted();
  int GetMaxLevelCount();

  // ---- eggs ----
  std::shared_ptr<Easter2020LevelPassBonusConfig> GetLevelPassBonusConfig(int configId) const;
  std::shared_ptr<Easter2020LevelPassBonusConfig> GetCurLevelPassBonusConfig();
  std::shared_ptr<Easter2020LevelPassBonusConfig> GetPreLevelPassBonusConfig();
  std::shared_ptr<Easter2020LevelPassBonusConfig> GetNextLevelPassBonusConfig();
  int GetCurLevelPass();
  int GetPreLevelPass();
  int GetCurLevelPassLeftLevel();
  bool IsMultiLevelPassBonus(int /*eggId*/) { return IsMultiSnowStarted(); }
  void ClaimLevelPassBonus();
  bool IsFinishAllLevelPassBonus();

  // ---- golden coupon ----
  std::string GetGoldenCouponPrice();
  // A delivered coupon of this event's PassShopId: recorded while the event
  // shows (the golden props notice opens) or is within its time with its
  // bundle still on the way; otherwise nothing is recorded and the confirm
  // window asks the player to contact support. One delivered before the
  // event entry arrived waits (on the device) for that entry.
  void TryPopBuyGoldenCouponRewardUi(const Config::ShopConfig& shopConfig, const std::string& transactionID);
  // 0 not owned, 1 owned without coupon, 2 owned with coupon and unclaimed, 3 claimed.
  int GetGoldenCoupoRewardState(int cardId);
  // Pays the card's golden reward in state 2 only; false otherwise.
  bool ClaimGoldenReward(int cardId);
  bool IsGetAllGoldenReward();

  // ---- lobby ----
  void NeedOpenEasterMainUI() { mNeedOpenEaster = true; }
  bool CheckActivityNoticePop();
  std::string GetResFolder() const { return kFolder; }
  std::string GetLoadingResPath() const { return std::string("UI/") + kFolder + "/EasterLoading"; }
  std::string GetAtlasPath() const { return "UIEaster2020Atlas/UIEaster2020Atlas"; }
  // The main window's card cells: a pool of 18 copies of the cell layout,
  // made once the event's resources are downloaded.
  static constexpr int kCellPoolSize = 18;
  std::string CellPoolPath() const;
  void InitResPool();
  void CreateGalleryCellPool();
  // Tests: runs instead of InitResPool's body (to make it fail).
  static void SetPoolSeam(std::function<void()> seam);
  void UpdateRemind() {}

#ifndef NDEBUG
  void DEBUG_PassAllLevel();
#endif

  const int GoldenCouponShopItemId = 106;
  bool mNeedOpenEaster = false;
  std::shared_ptr<const Config::GalleryActivityConfig> GalleryActivityConfig;
  std::vector<std::string> AvatarNames;

  // The device clock of the notices (ms since 1970); tests pin it.
  static void SetDeviceClock(std::function<int64_t()> clock);
  static int64_t DeviceNowMs();
  static uint64_t ServerNowMs() { return Now(); }

 private:
  void ApplyPendingCoupon();
  // Running or in the reward period by server time, available and not
  // finished (the bundle may still be missing).
  bool InEventTime();
};

// The event's state for its windows and its lobby pieces.
// The state, time left, scene entry (entry guide saved) and completion of
// SeasonalHubModelHelper; this adds the event's record, notices and button.
class Easter2020ActivityModelHelper
    : public SeasonalHubModelHelper<Easter2020ActivityModel, Easter2020ActivityBI, 41001> {
 public:
  static Easter2020ActivityModel& Easter2020Model() { return *Easter2020ActivityModel::Instance(); }
  // The record of `activityId`, made with the event row's FreeToken bells when missing.
  static std::shared_ptr<CorvaneKit::Storage::StorageCookEaster2020Activity> GetStorage(const std::string& activityId);
  // The daily event notice (Open only; at most once in 24 hours of the device clock).
  static bool CheckActivityNoticePop();
  // The multiplier notice, once per event instance.
  static bool CheckDoubleRewardNoticePop();
  static bool NothingHappenedInRewardTime();
  // The entry button under `parent`; null while the state is None or nothing
  // happened in the reward period.
  static Easter2020ButtonController* CreateButton(engine::Transform* parent);
#ifndef NDEBUG
  // Wipes the event's records and this event's album cards.
  static void ResetStorageActivityData();
#endif
};

}  // namespace Corvane
