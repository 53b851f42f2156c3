#pragma once
// The remove-ads offer: whether the player is free of interstitial adverts
// (saved; one-way), the four shop items 184..187 that sell it, the player's
// price group, the automatic pops (lobby queue once a day; after enough
// interstitials, a daily limit), the delivery of a bought item, and the
// restore of owned items. A package's extra items are granted at delivery;
// the purchase window's confirm only shows them.
// Main thread only (the instance is made under a lock).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/RMBI.h"

namespace Corvane::Config {
class RemoveAdBundleConfig;
class ShopConfig;
}  // namespace Corvane::Config

namespace Corvane {

struct BIIAPExtra;

struct RemoveAdsDefine {
  static constexpr int CONST_OPENWINDOWCOUNT_UPLIMIT = 1;
  static constexpr const char* CONST_REMOVEADSBUTTON_NAME = "__ScrollView/Viewport/Content/RemoveAdsButton";
  static constexpr const char* NoticeWindow = "RemoveAds/RemoveAdsNotice";
  static constexpr const char* RewardWindow = "RemoveAds/RemoveAdsGetReward";
  static constexpr const char* ExtraRewardCell = "UI/RemoveAds/ExtraRewardCell";
  static constexpr const char* Button = "UI/RemoveAds/RemoveAdsButton";
};

class RemoveAdsModel {
 public:
  static RemoveAdsModel& Instance();

  static constexpr uint64_t NoADSMoney = 199;
  static constexpr int kButtonType = 219;

  // Registers the lobby queue's check. The lobby's event list builds the
  // button itself (RemoveAdsButtonContorller::Install) when CanShowADIconButton.
  void Init();

  // The four remove-ads shop rows (filled once, when the table has all four).
  const std::vector<std::shared_ptr<Config::ShopConfig>>& RemoveAdsShopConfigs();

  bool GetNoADSState();
  bool HasOwnedRemoveAds();
  bool CanShowADIconButton();
  // Drops the lobby button from the event list (a bought offer).
  void RemoveRemoveAdsButton();
  // The lobby button's tap: opens the offer and reports the pop (not automatic).
  void OpenFromLobbyButton();
  int GetIAPGourp();
  std::shared_ptr<Config::RemoveAdBundleConfig> GetRemoveAdsConfigLeft(int group) const;
  std::shared_ptr<Config::RemoveAdBundleConfig> GetRemoveAdsConfigRight(int group) const;
  // `when` 0: the lobby queue; 1: after an interstitial. True when the offer opened.
  bool TryPopBuyRemoveAdsUi(int when);
  void AddPopUpShowAdCount();
  int GetTodayOpenWindowCount();
  int GetTodayInterstitialOpenWindowCount();
  // Delivers a bought remove-ads item.
  void TryPopRewardUi(const Config::ShopConfig& shopConfig, const std::string& transactionID);
  // Restores owned remove-ads items (the settings window's restore).
  void TryRestore(const std::vector<std::string>* productIds);
  // The settings window's restore button: asks the purchase manager's
  // restore, restores owned items and shows the restore notice.
  void RestoreFromSettings();
#ifndef NDEBUG
  void Debug_TryPopRewardUi(const Config::ShopConfig& shopConfig, const std::string& transactionID);
#endif

  // Whether a lobby guide runs (the step guide's IsRunning); until set,
  // answers false with one warning.
  static void SetLobbyGuideRunning(std::function<bool()> running);
  // The server's "removeAdsIsOpen" switch (the world progress keeps it and
  // sets the source when it comes alive); without a source it reads off, as
  // the switch does before the server's configuration arrives.
  static void SetServerSwitchSource(std::function<bool()> source);
  static bool ServerSwitchOpen();
  // How the lobby's event list drops the button; the lobby sets it with the
  // button's creator. Without it there is no list to drop the button from.
  static void SetLobbyButtonRemover(std::function<void()> remove);

 private:
  RemoveAdsModel() = default;
  void Deliver(const Config::ShopConfig& shopConfig, const std::string& transactionID, bool debug);
  std::vector<std::shared_ptr<Config::ShopConfig>> removeAdsShopConfigs_;
};

// The offer's analytics ("level" is the highest won level as text).
namespace RemoveAdsBI {
// Game event 414: level, "ads" for posType != 0 else "lobby", d3, automatic flag.
void SendPopEvent(bool isAuto, int posType, const std::string& d3);
void ClickBuyGameEvent();  // game event 415: level
// Game event 416: level, the shop id, 1 for a package else 0.
void ClickBuySuc(int shopItemID, int bundleType);
// The purchase display of the first row, placement PlacementRemoveAds.
void DisplayMonetization(const std::vector<std::shared_ptr<Config::ShopConfig>>& rows);
// The purchase analytics record: placement PlacementRemoveAds, data1 level.
BIIAPExtra ClickBuyMonetization();
// The item-change reason of a package's items (RemoveAdsReward).
RMBI::ItemChangeReasonArgs GetItemChangeReason();
}  // namespace RemoveAdsBI

}  // namespace Corvane
