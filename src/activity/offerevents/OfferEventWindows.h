#pragma once
// The lobby buttons and windows of five offers, five offers 2022, limited
// offers and the food festival.
//
// Buttons refresh their time left every second (the first time 0.01 s after
// creation unless an edition says otherwise) and ask the list to drop them
// once the event closes; windows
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

// ---- time left on the buttons and windows ----

// How an offer's lobby button counts: when its first second falls, whether
// it sets its time text only while the event is open, and whether it leaves
// the list on any frame once the event closed (else on its seconds).
struct OfferTimerRule {
  float first = 0.01f;
  bool textOnlyWhileOpen = false;
  bool dropOnAnyFrame = false;
};

// A lobby button of an offer event: its time left every second, the list
// asked to drop it once the event closed. An edition gives its model
// (`Model()`), list slot (`ListType()`), time text (`TimerText()`) and rule,
// and may report the end (`OnEnded()`).
class OfferTimerButton : public MainUIScrollListButton {
 public:
  void UpdateTimeStr();

 protected:
  explicit OfferTimerButton(OfferTimerRule rule = {}) : rule_(rule), tick_{rule.first} {}
  void Update() override;
  virtual ActivityEntity& Model() const = 0;
  virtual int ListType() const = 0;
  virtual engine::Text* TimerText() const = 0;
  virtual void OnEnded() {}

 private:
  OfferTimerRule rule_;
  OfferTick tick_;
};

// A window of an offer event: its time left every second, closed (the lobby
// queue stopped) once the event closed. An edition gives its model
// (`Model()`), time text (`TimeText()`) and first second, and may show more
// each second before the time (`OnSecond()`).
class OfferTimerWindow : public UIWindow {
 public:
  void UpdateTimeStr();

 protected:
  explicit OfferTimerWindow(float first = 0.01f) : tick_{first} {}
  void Update() override;
  virtual ActivityEntity& Model() const = 0;
  virtual engine::Text* TimeText() const = 0;
  virtual void OnSecond() {}

 private:
  OfferTick tick_;
};

// ---- five offers, both editions ----

// The lobby button of both five offers editions. Each edition supplies its
// model, its list type and its analytics.
class FiveOffersButtonBase : public OfferTimerButton {
 public:
  virtual void OnClick() = 0;
  const FiveOffersButtonView& view() const { return _view; }

 protected:
  void Awake() override;
  engine::Text* TimerText() const override;
  // Analytics of the button's creation.
  virtual void OnShown() = 0;

 private:
  FiveOffersButtonView _view;
};

// The window of both editions; the close button tweens it away and lets the
// queue go on.
class FiveOffersWindowBase : public OfferTimerWindow {
 public:
  virtual void RefreshUI() = 0;
  void OnCloseClick();
  engine::Text* TimeStr() const;

 protected:
  // Wires the close button and takes the time text.
  void BindFrame(engine::Button* closeButton);
  engine::Text* TimeText() const override;

 private:
  engine::Ref<engine::Text> time_;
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

// Its first second falls at once; its time text is set only while open.
class LimitOfferButtonController : public OfferTimerButton {
 public:
  LimitOfferButtonController() : OfferTimerButton({.first = 0, .textOnlyWhileOpen = true}) {}
  static LimitOfferButtonController* Create(engine::Transform* parent);
  std::string Key() override;
  void OnClick();
  const LimitOfferButtonView& view() const { return _view; }

 protected:
  void Awake() override;
  ActivityEntity& Model() const override;
  int ListType() const override;
  engine::Text* TimerText() const override;

 private:
  LimitOfferButtonView _view;
  engine::Ref<engine::Text> timer_;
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

// Its first second falls at once and shows the purchases left too.
class LimitOfferMainUIController : public OfferTimerWindow {
 public:
  LimitOfferMainUIController() : OfferTimerWindow(0) {}
  static LimitOfferMainUIController* Open();
  void PrivateAwake() override;
  void UpdateItemsScaleByPage(int page);
  void OnPageChanged(int page);
  void OnCloseClick();
  const std::vector<engine::Ref<LimitOfferItemController>>& Pages() const { return pages_; }
  PagingScrollRect* Carousel() const { return carousel_.Get(); }
  const LimitOfferMainUIView& view() const { return _view; }

 protected:
  void Update() override;
  ActivityEntity& Model() const override;
  engine::Text* TimeText() const override;
  void OnSecond() override;

 private:
  LimitOfferMainUIView _view;
  std::vector<engine::Ref<LimitOfferItemController>> pages_;
  engine::Ref<engine::Text> left_, timer_;
  engine::Ref<PagingScrollRect> carousel_;
  int page_ = -1;
};

// ---- food festival ----

// It leaves the list on any frame once the event closed.
class FoodFestivalButtonController : public OfferTimerButton {
 public:
  FoodFestivalButtonController() : OfferTimerButton({.dropOnAnyFrame = true}) {}
  const FoodFestivalButtonView& view() const { return _view; }
  static FoodFestivalButtonController* CreateButton(engine::Transform* parent);
  std::string Key() override;
  void OnClick();

 protected:
  void Awake() override;
  ActivityEntity& Model() const override;
  int ListType() const override;
  engine::Text* TimerText() const override;

 private:
  engine::Ref<engine::Button> btnMy;
  engine::Ref<engine::Text> txtTime;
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

// Its first second falls at once.
class FoodFestivalMainUIController : public OfferTimerWindow {
 public:
  FoodFestivalMainUIController() : OfferTimerWindow(0) {}
  static FoodFestivalMainUIController* Get();
  const FoodFestivalMainUIView& view() const { return _view; }
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseClick();
  const std::vector<engine::Ref<FoodFestivalBundleItem>>& Items() const { return listItems; }

 protected:
  ActivityEntity& Model() const override;
  engine::Text* TimeText() const override;

 private:
  std::vector<engine::Ref<FoodFestivalBundleItem>> listItems;
  engine::Ref<engine::Text> txtTime;
  engine::Ref<engine::Button> btnClose;
  FoodFestivalMainUIView _view;
};

}  // namespace Corvane
