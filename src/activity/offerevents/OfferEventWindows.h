#pragma once
// The lobby buttons and windows of five offers, five offers 2022, limited
// offers and the food festival.
//
// Buttons refresh their time left every second (the first time 0.01 s after
// creation) and ask the list to drop them once the event closes; windows
// close themselves (destroyed, the lobby queue stopped) within a second of
// the event closing. A plain close lets the lobby queue go on. Children are
// found by the paths of the layouts under resources/UI/. Main thread only.
#include <string>
#include <vector>

#include "activity/offerevents/OfferEventViews.h"
#include "engine/Fwd.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "ui/UIWindow.h"
#include "ui/widgets/PagingScrollRect.h"

namespace engine {
class GridLayoutGroup;
}  // namespace engine

class BaseEvent;

namespace Corvane {

class ActivityEntity;
class FiveOffers2022ActivityConfig;
class FiveOffers2022ActivityModel;
class FiveOffersActivityModel;
class OfferRewardsConfig;

// A once-a-second tick that starts after `first` seconds.
struct OfferTick {
  float left = 0.01f;
  // True when the tick is due (then the next one is a second away).
  bool Step(float dt) {
    left -= dt;
    if (left > 0) return false;
    left = 1;
    return true;
  }
};

// ---- five offers, both editions ----

// The lobby button of both five offers editions: the time left every second,
// the list asked to drop it once the edition closes. Each edition supplies
// its model, its list type and its analytics.
class FiveOffersButtonBase : public MainUIScrollListButton {
 public:
  void UpdateTimeStr();
  virtual void OnClick() = 0;
  const FiveOffersButtonView& view() const { return _view; }

 protected:
  void Awake() override;
  void Update() override;
  virtual ActivityEntity& Model() const = 0;
  virtual int ListType() const = 0;
  // Analytics of the button's creation and of the edition's end.
  virtual void OnShown() = 0;
  virtual void OnEnded() {}

 private:
  FiveOffersButtonView _view;
  OfferTick tick_;
};

// The window of both editions: the time left every second, closed (the lobby
// queue stopped) once the edition closes; the close button tweens it away
// and lets the queue go on.
class FiveOffersWindowBase : public UIWindow {
 public:
  virtual void RefreshUI() = 0;
  void UpdateTimeStr();
  void OnCloseClick();
  engine::Text* TimeStr() const;

 protected:
  // Wires the close button and takes the time text.
  void BindFrame(engine::Button* closeButton);
  void Update() override;
  virtual ActivityEntity& Model() const = 0;

 private:
  engine::Ref<engine::Text> time_;
  OfferTick tick_;
};

// The lobby button of the five offers edition `Derived` of model `ModelT`:
// keyed "<kKey> <activity id>" in the list slot `kSlot` it names.
template <class Derived, class ModelT>
class FiveOffersButton : public FiveOffersButtonBase {
 public:
  std::string Key() override;

 protected:
  ActivityEntity& Model() const override;
  int ListType() const override;
};

// The main window of the five offers edition of model `ModelT`: its layout's
// view, a cell controller on each of its cell objects (the first `shown`
// filled, the rest hidden).
template <class ViewT, class CellT, class ModelT>
class FiveOffersWindow : public FiveOffersWindowBase {
 public:
  static constexpr int kCells = ViewT::kCells;
  const std::vector<engine::Ref<CellT>>& Cells() const { return cells_; }
  const ViewT& view() const { return _view; }

 protected:
  ActivityEntity& Model() const override;
  void BindView() {
    _view.FindChildren(transform());
    BindFrame(_view.CloseButtonButton.Get());
  }
  // `fill(cell, i)` fills shown cell i.
  template <class Fill>
  void AddCells(std::size_t shown, Fill fill) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(kCells); ++i) {
      engine::GameObject* cell = _view.CellObjects[i].Get();
      auto* controller = cell ? cell->AddComponent<CellT>() : nullptr;
      cells_.emplace_back(controller);
      if (!cell) continue;
      cell->SetActive(i < shown);
      if (i < shown) fill(*controller, i);
    }
  }

  ViewT _view;
  std::vector<engine::Ref<CellT>> cells_;
};

class FiveOffersButtonController : public FiveOffersButton<FiveOffersButtonController, FiveOffersActivityModel> {
 public:
  static constexpr const char* kKey = "FiveOffers";
  static constexpr auto kSlot = MainUIActivityButtonListController::ButtonType::FiveOffers;
  static FiveOffersButtonController* CreateButton(engine::Transform* parent);
  void OnClick() override;

 protected:
  void OnShown() override;
};

class FiveOffersCellController : public engine::Behaviour {
 public:
  void Init(const OfferRewardsConfig& config, FiveOffersMainUIFiveOffersItemCellView* view = nullptr);
  void Refresh();
  void BuyOnClick(int shopID);
  int OfferId() const { return offerId_; }
  bool HasOffer() const { return hasOffer_; }

 private:
  void Show(engine::Component* part, bool shown);
  bool hasOffer_ = false;
  int offerId_ = 0, shopId_ = 0, buyLimited_ = 0;
  bool wired_ = false;
  engine::Ref<engine::Button> button_, soldOut_;
};

class FiveOffersMainUIController
    : public FiveOffersWindow<FiveOffersMainUIView, FiveOffersCellController, FiveOffersActivityModel> {
 public:
  // The open five offers window of the running instance, or null.
  static FiveOffersMainUIController* Get();
  void PrivateAwake() override;
  void RefreshUI() override;
};

class FiveOffers2022ButtonController
    : public FiveOffersButton<FiveOffers2022ButtonController, FiveOffers2022ActivityModel> {
 public:
  static constexpr const char* kKey = "FiveOffers2022";
  static constexpr auto kSlot = MainUIActivityButtonListController::ButtonType::FiveOffers2022;
  static FiveOffers2022ButtonController* CreateButton(engine::Transform* parent);
  void OnClick() override;

 protected:
  void OnShown() override;
  void OnEnded() override;
};

class FiveOffers2022CellController : public engine::Behaviour {
 public:
  enum class State { Locked, Buyable, Bought };
  // `preConfig` null for the first package of the chain.
  void Init(const FiveOffers2022ActivityConfig& config, const FiveOffers2022ActivityConfig* preConfig,
            FiveOffers2022MainUIFiveOffersItemCellView* view = nullptr);
  void Refresh();
  void BuyOnClick(int shopID);
  State CurrentState() const { return state_; }
  int PackageId() const { return packageId_; }

 private:
  State StateNow() const;
  void Wire();
  // Shows the state; at its final pose when `finalPose`, else played from its start.
  void ApplyState(bool finalPose);

  int packageId_ = 0, preId_ = -1, shopId_ = 0;
  bool hasPre_ = false, wired_ = false;
  State state_ = State::Locked;
  engine::Ref<engine::Button> button_;
  engine::Ref<engine::GameObject> finish_, mask_;
  engine::Ref<engine::Animator> animator_;
};

class FiveOffers2022MainUIController
    : public FiveOffersWindow<FiveOffers2022MainUIView, FiveOffers2022CellController, FiveOffers2022ActivityModel> {
 public:
  static FiveOffers2022MainUIController* Get();
  void PrivateAwake() override;
  void RefreshUI() override;
#ifndef NDEBUG
  void Debug_Purchase();
#endif
};

// ---- limited offers ----

class LimitOfferButtonController : public MainUIScrollListButton {
 public:
  static LimitOfferButtonController* Create(engine::Transform* parent);
  std::string Key() override;
  void UpdateTime();
  void OnClick();
  const LimitOfferButtonView& view() const { return _view; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  LimitOfferButtonView _view;
  engine::Ref<engine::Text> timer_;
  OfferTick tick_{0};
};

class LimitOfferItemController : public engine::Behaviour {
 public:
  static constexpr int kRewardCells = 6;
  static LimitOfferItemController* Create(engine::Transform* parent);
  void Init(const OfferRewardsConfig& config);
  void SetScale(float scale, bool buttonVisible);
  void OnBuyClick();
  int OfferId() const { return offerId_; }
  const LimitOfferItemView& view() const { return _view; }

 protected:
  void Awake() override;

 private:
  LimitOfferItemView _view;
  engine::Ref<engine::GridLayoutGroup> grid_;
  engine::Ref<engine::GameObject> buttonGroup_;
  int offerId_ = 0, shopId_ = 0;
};

class LimitOfferMainUIController : public UIWindow {
 public:
  static LimitOfferMainUIController* Open();
  void PrivateAwake() override;
  void UpdateItemsScaleByPage(int page);
  void OnPageChanged(int page);
  void UpdateTime();
  void OnCloseClick();
  const std::vector<engine::Ref<LimitOfferItemController>>& Pages() const { return pages_; }
  PagingScrollRect* Carousel() const { return carousel_.Get(); }
  const LimitOfferMainUIView& view() const { return _view; }

 protected:
  void Update() override;

 private:
  LimitOfferMainUIView _view;
  std::vector<engine::Ref<LimitOfferItemController>> pages_;
  engine::Ref<engine::Text> left_, timer_;
  engine::Ref<PagingScrollRect> carousel_;
  int page_ = -1;
  OfferTick tick_{0};
};

// ---- food festival ----

class FoodFestivalButtonController : public MainUIScrollListButton {
 public:
  const FoodFestivalButtonView& view() const { return _view; }
  static FoodFestivalButtonController* CreateButton(engine::Transform* parent);
  std::string Key() override;
  void OnClick();

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Button> btnMy;
  engine::Ref<engine::Text> txtTime;
  OfferTick tick_;
  FoodFestivalButtonView _view;
};

class FoodFestivalBundleItem : public engine::Behaviour {
 public:
  static constexpr int kRewardCells = FoodFestivalBundleView::kRewardCells;
  const FoodFestivalBundleView& view() const { return _view; }
  // One of the panel's six reward cells.
  struct RewardCell {
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtNum;
  };
  void SetData(const OfferRewardsConfig* pack);
  void RefreshUI();
  void OnBtnBuyClick();
  void BuyOnClick(int shopID);
  int PackId() const { return hasData_ ? packId_ : 0; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnFootFestivalBuy(BaseEvent& event);

  bool hasData_ = false, isShowItem = false;
  int packId_ = 0, shopId_ = 0;
  engine::Ref<engine::Text> txtDiscount, txtDiamondAmount, txtBtnBuy, txtBtnBuyDisable;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Button> btnBuy, btnBuyDisable;
  std::vector<RewardCell> listRewardCells;
  FoodFestivalBundleView _view;
};

class FoodFestivalMainUIController : public UIWindow {
 public:
  static FoodFestivalMainUIController* Get();
  const FoodFestivalMainUIView& view() const { return _view; }
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseClick();
  const std::vector<engine::Ref<FoodFestivalBundleItem>>& Items() const { return listItems; }

 protected:
  void Update() override;

 private:
  std::vector<engine::Ref<FoodFestivalBundleItem>> listItems;
  engine::Ref<engine::Text> txtTime;
  engine::Ref<engine::Button> btnClose;
  OfferTick tick_{0};
  FoodFestivalMainUIView _view;
};

}  // namespace Corvane
