#pragma once
// The magic box sale (server type 48): one paid package whose contents grow
// while the event runs. Each won level ("LEVEL_RESULT") adds a star; star
// thresholds (cumulative) raise the box's level up to the package's last.
// Buying delivers the package of the level reached, once, granted as free
// goods, and ends the event for the player (IsFinishAll).
//
// The player's offer comes from the payer group (chosen once per instance and
// remembered) and is fixed into the record when it is made. A bought item
// that no offer names, or that arrives while the event's bundles are
// missing, is logged and kept for a later delivery. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/offerevents/OfferEventBase.h"
#include "activity/offerevents/OfferEventConfigs.h"
#include "activity/offerevents/OfferEventSupport.h"

namespace CorvaneKit::Storage {
class StorageCookUpgradePackageActivity;
}

class BaseEvent;

namespace Corvane {

namespace Config {
class ShopConfig;
}

struct MagicBoxDefine {
  static constexpr const char* CONST_STR_RATE = "{0}/{1}";
  static constexpr const char* CONFIG_NAME_PACKAGELIST = "packagelist";
  static constexpr const char* UPGRADEPACKAGE_ATLAS = "UIMagicBoxAtlas/UIMagicBoxAtlas";
  static constexpr const char* ANI_BOX_IDLE = "idle";
  static constexpr const char* ANI_BOX_OPEN = "open";
  static constexpr const char* KEY_MB_MAIN_DESC = "&key.UI_magicbox_desc";
  static constexpr const char* KEY_MB_MAIN_DESCMAX = "&key.UI_magicbox_desc_max";
  static constexpr const char* KEY_MB_MAIN_LEVELMAX = "&key.UI_hourly_bonus_max_level";
  static constexpr const char* BUTTON_PATH = "UI/Activities/MagicBox/MagicalSaleButton";
  static constexpr const char* WINDOW_PATH = "Activities/MagicBox/MagicalSale";
  static constexpr const char* PENDANT_PATH = "UI/Activities/MagicBox/MagicBoxScheduleUI";
  static constexpr const char* REWARD_CELL_PATH = "UI/Activities/MagicBox/BottomRewardCell";
};

class MagicBoxActivityModel : public ConfiguredEventModel<MagicBoxActivityModel, MagicBoxActivityConfigManager> {
 public:
  using Record = CorvaneKit::Storage::StorageCookUpgradePackageActivity;
  enum class ActivityState { None = 0, Open = 1, Reward = 2 };

  bool IsActivityOpened() override;

  static MagicBoxActivityConfigManager& Configs() { return MagicBoxActivityConfigManager::instance(); }
  ActivityState CurrentState();
  std::string GetLeftTimeStr(ActivityState state = ActivityState::None);
  // Made first when missing (and the win listener started); nullptr without a save or entry.
  std::shared_ptr<Record> GetStorageActivityData();
  void InitStorageActivityData();
  static int64_t GetTimeStamp() { return static_cast<int64_t>(Now()); }
  bool CanShowMain();
  void SetHasShow();
  std::string GetCurrentPrice();
  static bool IsMaxLevel(int currentLevel, const std::vector<MagicBoxPackageListConfig>& packageLists) {
    return currentLevel >= static_cast<int>(packageLists.size()) - 1;
  }
  // The rows of the player's package.
  std::vector<MagicBoxPackageListConfig> CurrentRows();
  void Purchase(int shopItemId);
  // False when nothing was granted (the purchase is kept for later).
  bool PopRewardUIWindow(const Config::ShopConfig& shopConfig, const std::string& transactionID);
  int GetConfigIdByShopConfigId(int shopConfigId) const;
  // True once the event is over for the player (bought, or found ended).
  bool CheckActivityEndTimeOut();
  void AddEventListener() { levelResults_.Add(this); }
  void RemoveEventListener() { levelResults_.Remove(this); }
  void OnValueChange(BaseEvent& event);
  bool IsListening() const { return levelResults_.On(); }

  // Opens the main window from the lobby queue when CanShowMain; true when it opened.
  bool TryAutoOpen();

  bool OpenOrInReward() { return IsActivityOpened() || IsActivityInReward(); }

#ifndef NDEBUG
  void DEBUG_SetLevel(int levelNum, int showLevelNum);
  void DEBUG_SetStartsCount(int startsNum, bool normalize);
  void DEBUG_ClearStorageActivityData();
#endif

 protected:
  void OnDestroy() override { RemoveEventListener(); }

 private:
  std::shared_ptr<Record> Stored() const;

  LevelResultHook<MagicBoxActivityModel> levelResults_;
};

// The magic box's analytics: ops events of type UpgradeBundle for the running
// instance, with the player's package id and stars in decimal.
class MagicBoxBI {
 public:
  static void SendEvent(OfferEvents::BiEventRM9::OpsEventAction eventAction, bool isAuto, const std::string& data1,
                        const std::string& data2 = {}, const std::string& data3 = {});
  static void ShowLobby();
  // These three are sent only while the event is open or in its reward period.
  static void ShowMain(bool isAuto);
  static void Purchase();
  static void PurchasedSuccessfully();
  // Sent only when `level` is a row of package `packageID`.
  static void UpgradeLevel(int packageID, int level, int start);
  // Sent at most once a run.
  static void EndActivity();
  static RMBI::ItemChangeReasonArgs GetItemChangeReason();

  static inline bool sendEnd = false;
};

}  // namespace Corvane
