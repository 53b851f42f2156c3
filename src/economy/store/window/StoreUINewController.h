#pragma once
// The store window "Common/StoreUINew": the bank page (gift bags and diamond
// packs bought with money, as a short summary or one full scroll view) and
// the boost page (boosts bought with diamonds). It builds its cells on the
// first visit of a page per opening and refreshes them on the store's bus
// events, shows the player's diamonds, watches the end of the store sale it
// shows, may point the boost-store guide at the boost tab, and on close gives
// the pushed bundle its chance, else may offer a rewarded video.
//
// Opened by the store model (StoreUIModel::OpenStore) through the window
// manager by name with the arguments {StoreUIModel::BiParm, const BIIAPExtra*
// (may be null or absent)}; a BIIAPExtra by value is taken too.
//
// Destroyed on every close. Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/window/StoreWindowSeams.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UIWindow.h"

class BaseEvent;
class ScrollViewScrollToTarget;

namespace Corvane {

class StoreUINewView;
class StoreUINewmenuButtonView;
class StorePurchaseItemNewController;
class StoreGiftbagItemNewController;
class StoreBoostItemNewController;

class StoreUINewController : public UIWindow {
 public:
  static constexpr const char* kWindowName = "Common/StoreUINew";
  enum class ShowMode : int { Breviary = 0, Whole = 1 };
  using StoreType = StoreUIModel::StoreType;

  StoreUINewController();
  ~StoreUINewController() override;

  // The open store window, or nothing.
  static StoreUINewController* GetUIWindow();

  // The visit's purchase analytics parameters (the cells buy with them).
  const BIIAPExtra& IAPBIPara() const { return m_IAPBIPara; }
  // The diamond icon that reward flights aim at.
  engine::Transform* GetDiamondTransform();

  void SelectStoreType(StoreType storeType);
  void SwitchShowMode(ShowMode showMode);
  void SwitchToWholeAndScrollToPurchase();
  void OnPurchaseClick();
  void OnBoostClick();
  void OnShowWholeClick();
  void OnCloseClick();

  // Bus listeners.
  void RefreshBoostItems(BaseEvent& event);
  void RefreshPurchaseItems(BaseEvent& event);
  void RefreshStoreGiftbagItems(BaseEvent& event);
  void OnResetGemSaleUI(BaseEvent& event);
  void RefreshDiamondCount(BaseEvent& event);

  // State, read by the cells and tests.
  StoreType storeType() const { return _storeType; }
  ShowMode showMode() const { return _showMode; }
  const std::optional<StoreSaleEntry>& storeSaleConfig() const { return _storeSaleConfig; }
  const std::vector<engine::Ref<StoreGiftbagItemNewController>>& BreviaryGiftbagList() const { return _breviaryGiftbagList; }
  const std::vector<engine::Ref<StoreGiftbagItemNewController>>& WholeGiftbagList() const { return _wholeGiftbagList; }
  const std::vector<engine::Ref<StorePurchaseItemNewController>>& BreviaryPurchaseList() const { return _breviaryPurchaseList; }
  const std::vector<engine::Ref<StorePurchaseItemNewController>>& WholePurchaseList() const { return _wholePurchaseList; }
  const std::vector<engine::Ref<StoreBoostItemNewController>>& BoostList() const { return _boostList; }
  StoreUINewView& View() { return *m_View; }
  // Cell builds and animation replays since the window opened (a reselected
  // tab replays nothing).
  int LoadCount() const { return loadCount_; }
  bool SaleScrollStarted() const { return saleScrollStarted_; }

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Hears (or stops hearing) the store's refresh events.
  void Listen(bool on);
  void ResetGemSaleUi();
  void UpdateDiamondDiscount();
  void UpdateMoreButton();
  void SetButtonListUI();
  void LoadItems();
  void ShowBreviaryItems();
  void ShowWholeItems();
  void ForceUpdateLayout();
  void PlayStoreAnimation();
  void PlayMoreButtonAnimation(float delay);
  void ReturnCells();
  void ReleaseCells();
  engine::Routine DiamondDiscountLoop();
  engine::Routine SaleScroll();
  engine::Routine BoostGuideCheck();
  engine::Routine ScrollToPurchaseLater();

  BIIAPExtra m_IAPBIPara;
  ShowMode _showMode = ShowMode::Breviary;
  StoreType _storeType = StoreType::None;
  std::map<StoreType, StoreUINewmenuButtonView*> _listButton;
  std::unique_ptr<StoreUINewView> m_View;
  std::optional<StoreSaleEntry> _storeSaleConfig;
  std::vector<engine::Ref<StoreGiftbagItemNewController>> _breviaryGiftbagList, _wholeGiftbagList;
  std::vector<engine::Ref<StorePurchaseItemNewController>> _breviaryPurchaseList, _wholePurchaseList;
  std::vector<engine::Ref<StoreBoostItemNewController>> _boostList;
  bool _cellsReleased = false;
  engine::Ref<::ScrollViewScrollToTarget> scrollToTarget_;
  bool listening_ = false;
  bool saleScrollStarted_ = false;
  int loadCount_ = 0;
};

}  // namespace Corvane
