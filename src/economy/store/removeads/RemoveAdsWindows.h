#pragma once
// The remove-ads windows: the offer "RemoveAds/RemoveAdsNotice" (the plain
// item left, the package right, each with its price, struck-through price and
// sale tag, and the package's extra items) and the purchase window
// "RemoveAds/RemoveAdsGetReward" (its confirm runs the opener's callback). The
// lobby's event-list button is lobby/buttons/RemoveAdsButtonContorller.
#include <functional>
#include <memory>
#include <string>

#include "economy/store/removeads/RemoveAdsViews.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace Corvane {

namespace Config {
class RemoveAdBundleConfig;
}

class RemoveAdsNoticeController : public UIWindow {
 public:
  static constexpr const char* kPath = "RemoveAds/RemoveAdsNotice";
  static inline int openCount = 0;  // offers opened in this run

  RemoveAdsNoticeView view;
  int group = 0;
  int leftShopItemId = 0, rightShopItemId = 0;

  static RemoveAdsNoticeController* Open();
  // Closes the open offer with its close animation.
  static void Close();

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnBuyShopItemClick(int shopItemID);
  void OnCloseClick();

 private:
  void FillCell(const RemoveAdsNoticeView::Cell& cell, const std::shared_ptr<Config::RemoveAdBundleConfig>& row, int& shopItemId);
  void FillExtras(const std::shared_ptr<Config::RemoveAdBundleConfig>& row);
};

class RemoveAdsGetNoAdsRewardController : public UIWindow {
 public:
  static constexpr const char* kPath = "RemoveAds/RemoveAdsGetReward";
  class Bindings : public CodeGenView {
   public:
    engine::Ref<engine::Button> ConfirmButton;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  engine::Ref<engine::Button> ConfirmButton;  // "Root/BottomGroup/ConfirmButton"
  std::function<void()> callback;

  static RemoveAdsGetNoAdsRewardController* Open(std::function<void()> callback);
  void PrivateAwake() override;
  void OnConfirm();
};

}  // namespace Corvane
