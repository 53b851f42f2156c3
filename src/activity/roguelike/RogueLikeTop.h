#pragma once
// The event scene's smaller surfaces: the top bar (diamonds, the event's
// energy with its refill timer, the buff collection in the coin slot), the
// lobby notice that leads into the event, the energy purchase window (two
// energy bundles and the golden coupon) and the revive window, which keeps an
// interrupted run for diamonds and shows the next stage's rewards at stake.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "activity/roguelike/RogueLikeConfig.h"
#include "app/EventDispatcher.h"
#include "economy/CommonUtilsRewards.h"
#include "lobby/main/TopUIController.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}

namespace Corvane {

// "RogueLikeTopUI": the event's top bar: energy, buff collection, diamonds.
class RogueLikeTopUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath = "UI/RogueLike/RogueLikeTopUI";
  engine::Ref<engine::RectTransform> Root;
  engine::Ref<engine::Button> TopEnergyBT;
  engine::Ref<engine::Text> EnergyText;
  engine::Ref<engine::Button> TopCoinUI;
  engine::Ref<engine::Slider> CoinSlider;
  engine::Ref<engine::Text> CoinText;
  engine::Ref<engine::Button> TopCoinBT, TopDiamondsBT;
  engine::Ref<engine::Text> DiamondsText;
  RogueLikeTopUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override { return BindAll(root, resetPosition); }
};

// "RogueLikeTopMainUI": an image with its icon; no window uses it.
class RogueLikeTopMainUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath = "UI/RogueLike/RogueLikeTopMainUI";
  engine::Ref<engine::Image> Image, IconImage;
  RogueLikeTopMainUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override { return BindAll(root, resetPosition); }
};

class RogueLikeTopUIController : public TopUIController {
 public:
  static constexpr const char* kLayout = "RogueLikeTopUI";
  RogueLikeTopUIController() = default;
  // A copy binds its own bar when it wakes.
  RogueLikeTopUIController(const RogueLikeTopUIController& o) : TopUIController(o) {}
  const RogueLikeTopUIView& view() const { return _view; }
  static inline RogueLikeTopUIController* InsRogueLikeTopUIController = nullptr;
  static RogueLikeTopUIController* Create(engine::Transform* parent);
  void ResetBuffUI();
  void SetCoinUIActive(bool value);
  void OnClickDiamond();
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  // The refill countdown as the bar shows it: total minutes and seconds.
  static std::string RefillText(int64_t milliseconds);

 private:
  void TimerStep();
  void OnEnergy(BaseEvent& e);
  void OnDiamond(BaseEvent& e);
  void ShowEnergy();
  RogueLikeTopUIView _view;
  float clock_ = 0;
  std::optional<EventListenerToken> diamondToken_, energyToken_, couponToken_;
};

class RogueLikeNoticeController : public UIWindow {
 public:
  RogueLikeNoticeController() = default;
  // A copy binds its own layout when it wakes.
  RogueLikeNoticeController(const RogueLikeNoticeController& o) : UIWindow(o) {}
  static constexpr const char* kLayout = "/RogueLikeNotice";
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> ROOT;
    engine::Ref<engine::Button> CloseButton, PlayNewButton;
    engine::Ref<engine::Text> TimeText;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  static RogueLikeNoticeController* Open();
  static RogueLikeNoticeController* Get();
  // The lobby pop-up queue opened the notice by itself this run (the queue's own flag).
  static bool& IsAutoOpened();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Start() override;
  void Update() override;
  void OnCloseClick();
  void OnPlayClick();
  // A buff id the notice may be handed; the notice itself shows none.
  int SelectedBuffId = 0;

 private:
  View _view;
  void ShowTime();
  float clock_ = 0;
};

// One energy bundle slot ("**Cell1", "**Cell2"), bound in place inside the
// purchase window.
class RogueLikePhysicalStrengthPurchaseCellView : public CodeGenView {
 public:
  engine::Ref<engine::RectTransform> Root;
  engine::Ref<engine::Button> BuyButtonRight;
  engine::Ref<engine::Text> BuyText, NumText;
  RogueLikePhysicalStrengthPurchaseCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override { return BindAll(root, resetPosition); }
};

// One bundle offer, on its slot's object: the slot's view and its bundle row.
class RogueLikePhysicalStrengthPurchaseCellController : public engine::Behaviour {
 public:
  RogueLikePhysicalStrengthPurchaseCellController() = default;
  // A copy is bound again by its own window.
  RogueLikePhysicalStrengthPurchaseCellController(const RogueLikePhysicalStrengthPurchaseCellController& o)
      : engine::Behaviour(o) {}
  // Binds the offer to the view and the bundle and routes the view's buy
  // button to the bundle purchase.
  RogueLikePhysicalStrengthPurchaseCellController* SetData(RogueLikePhysicalStrengthPurchaseCellView* view,
                                                           std::shared_ptr<Config::RogueLike::EnergyBundle> bundle);
  // Shows the bundle's price and energy amount.
  void Redraw();
  RogueLikePhysicalStrengthPurchaseCellView* _view = nullptr;
  std::shared_ptr<Config::RogueLike::EnergyBundle> EnergyBundleConfig;
};

class RogueLikePhysicalStrengthPurchaseController : public UIWindow {
 public:
  RogueLikePhysicalStrengthPurchaseController() = default;
  // A copy binds its own layout when it wakes.
  RogueLikePhysicalStrengthPurchaseController(const RogueLikePhysicalStrengthPurchaseController& o) : UIWindow(o) {}
  static constexpr const char* kLayout = "/RogueLikePhysicalStrengthPurchase";
  static constexpr const char* kBundleGroup = "ROOT/BGGroup/MiddleGroup/__RightWindowGroup";
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> ROOT;
    engine::Ref<engine::Button> CloseButton, BuyButtonLeft;
    engine::Ref<engine::Text> DescribeText, CouponPriceText;
    // The two energy bundle slots, **Cell1 and **Cell2.
    engine::Ref<engine::GameObject> BundleCell[2];
    RogueLikePhysicalStrengthPurchaseCellView BundleCellView[2];
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  static RogueLikePhysicalStrengthPurchaseController* Open();
  static RogueLikePhysicalStrengthPurchaseController* Get();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Redraw();
  void OnCloseClick();
  void OnBuyCouponClick();
  // The bundle shop items of the slots that got a bundle, slot 1 first.
  std::vector<int> OfferedShopItems() const { return shopItems_; }
  // The bundle offers by slot (1, 2).
  std::map<int, engine::Ref<RogueLikePhysicalStrengthPurchaseCellController>> EnergyBundleViwe;

 private:
  View _view;
  std::vector<int> shopItems_;
  std::optional<EventListenerToken> token_;
};

// "RogueLikeScheduleReservationCell": one reward at stake.
class RogueLikeScheduleReservationCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath = "UI/RogueLike/RogueLikeScheduleReservationCell";
  engine::Ref<engine::Image> IconImage;
  engine::Ref<engine::Text> NumText;
  RogueLikeScheduleReservationCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override { return BindAll(root, resetPosition); }
};

class RogueLikeScheduleReservationCellController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "RogueLikeScheduleReservationCell";
  // The cell layout under `parent`; null when it does not load.
  static RogueLikeScheduleReservationCellController* Create(engine::GameObject* parent);
  RogueLikeScheduleReservationCellController() = default;
  RogueLikeScheduleReservationCellController(const RogueLikeScheduleReservationCellController& o)
      : engine::Behaviour(o) {}
  void Awake() override;
  // The reward's icon and its amount as the reward row formats it.
  void SetData(int rewardId, int amount);
  const RogueLikeScheduleReservationCellView& view() const { return _view; }

 private:
  RogueLikeScheduleReservationCellView _view;
};

class RogueLikeScheduleReservationController : public UIWindow {
 public:
  RogueLikeScheduleReservationController() = default;
  // A copy binds its own layout when it wakes.
  RogueLikeScheduleReservationController(const RogueLikeScheduleReservationController& o) : UIWindow(o) {}
  static constexpr const char* kLayout = "/RogueLikeScheduleReservation";
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> ROOT;
    engine::Ref<engine::Button> CloseButton, NoButton, YseButton;
    engine::Ref<engine::Text> DescribeText, PresentPriceText, OriginalPriceText, DiscountText;
    engine::Ref<engine::GameObject> MiddleGroup, CellGroup[2], ProrpGroup;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  static RogueLikeScheduleReservationController* Open();
  static RogueLikeScheduleReservationController* Get();
  void PrivateAwake() override;
  void Start() override;
  void OnReviveClick();
  void OnGiveUpClick();
  // ceil(100 x (list - price) / list) in whole numbers; 0 for a list price of
  // 0 or below (nothing to compare with).
  static int DiscountPercent(int price, int listPrice);
  // The rewards at stake: the free ones, then the golden ones added by id.
  static std::vector<std::pair<int, int>> RewardsAtStake(const Config::RogueLike::Rewards& row);

 private:
  View _view;
};

}  // namespace Corvane
