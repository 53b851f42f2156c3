#pragma once
// The three-tab store window "Common/StoreUI": diamond packs and boosts share
// one grid, gift bags have a scroll view of their own. Each tab click that
// changes the tab reloads: the diamond-pack cells and the boost cells replace
// each other in the shared grid, the gift bags are made anew (three in the
// first frame, then one a frame). A banner counts down the store sale or the
// new-player offer. The store model opens the newer window
// (StoreUINewController); this one opens by its name with the same arguments
// {StoreUIModel::BiParm, const BIIAPExtra* (may be null or absent)}.
//
// Destroyed on every close. Main thread only.
#include <map>
#include <memory>
#include <vector>

#include "economy/LevelEnums.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace Corvane {

class LocalizeText;
class StorePurchaseItemController;
class StoreBoostItemController;
class StoreGiftbagItemController;

class StoreUIController : public UIWindow {
 public:
  static constexpr const char* kWindowName = "Common/StoreUI";
  using StoreType = StoreUIModel::StoreType;

  // One tab button.
  struct ListButton {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> text1, text2;
    engine::Ref<engine::Image> image;
  };

  // The children of the layout "Common/StoreUI".
  struct Bindings : CodeGenView {
    engine::Ref<engine::Transform> Store;
    ListButton menu[3];  // Purchase, Boost, Giftbag
    engine::Ref<engine::ScrollRect> ScrollView1, ScrollView2;
    engine::Ref<engine::RectTransform> Grid1, Grid2;
    engine::Ref<engine::GameObject> DiamondDiscount;
    engine::Ref<LocalizeText> DiamondDiscountTime;
    engine::Ref<engine::Button> Close;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  StoreUIController();
  ~StoreUIController() override;

  // The open window, or nothing.
  static StoreUIController* GetUI();

  const BIIAPExtra& IAPBIPara() const { return m_IAPBIPara; }
  // Clears the rewarded-video offer on close (on by default).
  void SetData(bool isOnCloseOpenAD) { IsOnCloseOpenAD = isOnCloseOpenAD; }
  bool IsOnCloseOpenAD = true;

  void OnTabClick(StoreType storeType);
  void OnCloseClick();
  void RefreshBoostStore(BaseEvent& event);
  void RefreshPurchaseStore(BaseEvent& event);

  StoreType storeType() const { return storeType_; }
  const std::map<StoreType, ListButton*>& ListButtonDic() const { return listButtons_; }
  const std::vector<engine::Ref<StorePurchaseItemController>>& PurchaseCells() const { return purchaseCells_; }
  const std::vector<engine::Ref<StoreBoostItemController>>& BoostCells() const { return boostCells_; }
  const std::vector<engine::Ref<StoreGiftbagItemController>>& GiftbagCells() const { return giftbagCells_; }
  // Whether the discount banner shows.
  bool DiscountShown() const;
  Bindings& View() { return *view_; }

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Hears (or stops hearing) the store's refresh events.
  void Listen(bool on);
  void Load();
  void SetTabs();
  void ResetDiscount();
  void ScrollToBoost();
  void DestroyPurchaseCells();
  void DestroyBoostCells();
  void DestroyGiftbagCells();
  void DestroyCells();
  engine::Routine BuildGiftbags(int generation);
  engine::Routine DiscountLoop();
  engine::Routine GuideCheck();
  engine::Routine CloseLater();

  BIIAPExtra m_IAPBIPara;
  StoreType storeType_ = StoreType::None;
  BoostTypeEnum boostToShow_ = BoostTypeEnum::E_None;
  std::unique_ptr<Bindings> view_;
  std::map<StoreType, ListButton*> listButtons_;
  std::vector<engine::Ref<StorePurchaseItemController>> purchaseCells_;
  std::vector<engine::Ref<StoreBoostItemController>> boostCells_;
  std::vector<engine::Ref<StoreGiftbagItemController>> giftbagCells_;
  int giftbagGeneration_ = 0;  // a newer reload stops an older build
  bool listening_ = false;
  bool closing_ = false;
};

}  // namespace Corvane
