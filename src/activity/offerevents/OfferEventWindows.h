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

#include "engine/Object.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "ui/UIWindow.h"
#include "ui/widgets/PagingScrollRect.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class GridLayoutGroup;
class Text;
class Transform;
}  // namespace engine

class BaseEvent;

namespace Corvane {

class FiveOffers2022ActivityConfig;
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

// ---- five offers ----

class FiveOffersButtonController : public MainUIScrollListButton {
 public:
  static FiveOffersButtonController* CreateButton(engine::Transform* parent);
  std::string Key() override;
  void UpdateTimeStr();
  void OnClick();

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Text> timer_;
  OfferTick tick_;
};

class FiveOffersCellController : public engine::Behaviour {
 public:
  void Init(const OfferRewardsConfig& config);
  void Refresh();
  void BuyOnClick(int shopID);
  int OfferId() const { return offerId_; }
  bool HasOffer() const { return hasOffer_; }

 private:
  bool hasOffer_ = false;
  int offerId_ = 0, shopId_ = 0, buyLimited_ = 0;
  bool wired_ = false;
};

class FiveOffersMainUIController : public UIWindow {
 public:
  static constexpr int kCells = 5;
  // The open five offers window of the running instance, or null.
  static FiveOffersMainUIController* Get();
  void PrivateAwake() override;
  void RefreshUI();
  void UpdateTimeStr();
  void OnCloseClick();
  const std::vector<engine::Ref<FiveOffersCellController>>& Cells() const { return cells_; }

 protected:
  void Update() override;

 private:
  std::vector<engine::Ref<FiveOffersCellController>> cells_;
  engine::Ref<engine::Text> time_;
  OfferTick tick_;
};

// ---- five offers 2022 ----

class FiveOffers2022ButtonController : public MainUIScrollListButton {
 public:
  static FiveOffers2022ButtonController* CreateButton(engine::Transform* parent);
  std::string Key() override;
  void UpdateTimeStr();
  void OnClick();

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Text> timer_;
  OfferTick tick_;
};

class FiveOffers2022CellController : public engine::Behaviour {
 public:
  enum class State { Locked, Buyable, Bought };
  // `preConfig` null for the first package of the chain.
  void Init(const FiveOffers2022ActivityConfig& config, const FiveOffers2022ActivityConfig* preConfig);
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
};

class FiveOffers2022MainUIController : public UIWindow {
 public:
  static constexpr int kCells = 3;
  static FiveOffers2022MainUIController* Get();
  void PrivateAwake() override;
  void RefreshUI();
  void UpdateTimeStr();
  void OnCloseClick();
#ifndef NDEBUG
  void Debug_Purchase();
#endif
  const std::vector<engine::Ref<FiveOffers2022CellController>>& Cells() const { return cells_; }

 protected:
  void Update() override;

 private:
  std::vector<engine::Ref<FiveOffers2022CellController>> cells_;
  engine::Ref<engine::Text> time_;
  OfferTick tick_;
};

// ---- limited offers ----

class LimitOfferButtonController : public MainUIScrollListButton {
 public:
  static LimitOfferButtonController* Create(engine::Transform* parent);
  std::string Key() override;
  void UpdateTime();
  void OnClick();

 protected:
  void Awake() override;
  void Update() override;

 private:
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

 protected:
  void Awake() override;

 private:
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

 protected:
  void Update() override;

 private:
  std::vector<engine::Ref<LimitOfferItemController>> pages_;
  engine::Ref<engine::Text> left_, timer_;
  engine::Ref<PagingScrollRect> carousel_;
  int page_ = -1;
  OfferTick tick_{0};
};

// ---- food festival ----

class FoodFestivalButtonController : public MainUIScrollListButton {
 public:
  static FoodFestivalButtonController* CreateButton(engine::Transform* parent);
  std::string Key() override;
  void OnClick();

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Text> txtTime_;
  OfferTick tick_;
};

class FoodFestivalBundleItem : public engine::Behaviour {
 public:
  static constexpr int kRewardCells = 6;
  void SetData(const OfferRewardsConfig* pack);
  void RefreshUI();
  void OnBtnBuyClick();
  int PackId() const { return hasData_ ? packId_ : 0; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnFootFestivalBuy(BaseEvent& event);

  bool hasData_ = false, isShowItem_ = false;
  int packId_ = 0, shopId_ = 0;
};

class FoodFestivalMainUIController : public UIWindow {
 public:
  static FoodFestivalMainUIController* Get();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseClick();
  const std::vector<engine::Ref<FoodFestivalBundleItem>>& Items() const { return listItems_; }

 protected:
  void Update() override;

 private:
  std::vector<engine::Ref<FoodFestivalBundleItem>> listItems_;
  engine::Ref<engine::Text> txtTime_;
  OfferTick tick_{0};
};

}  // namespace Corvane
